/*
 * Pairs the price notice with the water bowl slot: the paid base runs first, so the price event
 * precedes the slot's change.
 */
#include "game/needs/WaterBowl.h"

#include "game/needs/ConsumableSupport.h"

void WaterBowl::OnTriggerEnter(engine::Collider& other) {
  PaidInteractable::OnTriggerEnter(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentWaterBowl, true);
}

void WaterBowl::OnTriggerExit(engine::Collider& other) {
  PaidInteractable::OnTriggerExit(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentWaterBowl, false);
}
