/*
 * Announces the player's arrival at a paid place, with its price text and transform, and the
 * departure. Other bodies reach only the base Target handling.
 */
#include "Scripts/Interactables/PaidInteractable.h"

#include "engine/physics/Collider.h"

void PaidInteractable::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  if (other.gameObject().CompareTag("Player")) onPlayerEnter.Raise(PriceText(), &transform());
}

void PaidInteractable::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  if (other.gameObject().CompareTag("Player")) onPlayerExit.Raise();
}
