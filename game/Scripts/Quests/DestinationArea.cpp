/*
 * Sets its flag when a collider tagged Player enters and ignores other bodies.
 */
#include "Scripts/Quests/DestinationArea.h"

#include "engine/physics/Collider.h"

void DestinationArea::OnTriggerEnter(engine::Collider& other) {
  if (!reached && other.gameObject().CompareTag("Player")) reached = true;
}
