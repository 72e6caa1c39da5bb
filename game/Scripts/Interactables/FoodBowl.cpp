/*
 * Makes this bowl the current one in the player's needs while the player is inside its trigger.
 * The PaidInteractable handlers run first, so the price is announced before the highlight and the
 * needs change.
 */
#include "Scripts/Interactables/FoodBowl.h"

#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Interactables/ConsumableSupport.h"

void FoodBowl::OnTriggerEnter(engine::Collider& other) {
  PaidInteractable::OnTriggerEnter(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, true);
    needs->SetCurrentFoodBowl(this);
  }
}

void FoodBowl::OnTriggerExit(engine::Collider& other) {
  PaidInteractable::OnTriggerExit(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, false);
    needs->SetCurrentFoodBowl(nullptr);
  }
}
