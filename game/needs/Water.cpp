/*
 * Passes the player's coming and going to the needs' water slot, each time after the base target
 * has handled the trigger.
 */
#include "game/needs/Water.h"

#include "game/needs/ConsumableSupport.h"

void Water::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  MarkPlayerAt(this, other, ps, &NeedsController::SetCurrentWater, true);
}

void Water::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  MarkPlayerAt(this, other, ps, &NeedsController::SetCurrentWater, false);
}
