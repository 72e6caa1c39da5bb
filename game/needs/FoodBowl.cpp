/*
 * Keeps this bowl in the cat's food bowl slot while the player is inside the trigger, after the
 * base class handles the contact.
 */
#include "game/needs/FoodBowl.h"

#include "game/needs/ConsumableSupport.h"

void FoodBowl::OnTriggerEnter(engine::Collider& other) {
  PaidInteractable::OnTriggerEnter(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentFoodBowl, true);
}

void FoodBowl::OnTriggerExit(engine::Collider& other) {
  PaidInteractable::OnTriggerExit(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentFoodBowl, false);
}
