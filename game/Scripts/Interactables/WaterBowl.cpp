/*
 * The paid base runs first and announces the price; then the highlight and the player's water bowl
 * slot are set, or cleared on leaving.
 */
#include "Scripts/Interactables/WaterBowl.h"

#include "Scripts/Interactables/ConsumableSupport.h"

void WaterBowl::OnTriggerEnter(engine::Collider& other) {
  PaidInteractable::OnTriggerEnter(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentWaterBowl, true);
}

void WaterBowl::OnTriggerExit(engine::Collider& other) {
  PaidInteractable::OnTriggerExit(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentWaterBowl, false);
}
