/*
 * Latches the first entry by an object tagged Player; later entries do nothing until a quest
 * clears reached.
 */
#include "game/quests/DestinationArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void DestinationArea::ShowMarker(bool shown) {
  if (marker) marker->SetActive(shown);
}

void DestinationArea::OnTriggerEnter(engine::Collider& other) {
  if (reached || !other.gameObject().CompareTag("Player")) return;
  reached = true;
  ShowMarker(false);
}
