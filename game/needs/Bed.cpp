/*
 * Keeps this bed in the cat's bed slot while the player is inside the trigger, after the base
 * class handles the contact.
 */
#include "game/needs/Bed.h"

#include "game/needs/ConsumableSupport.h"

void Bed::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentBed, true);
}

void Bed::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentBed, false);
}
