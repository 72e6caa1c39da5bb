/*
 * Tells the player's needs which bed is within reach: entry sets this bed and turns its highlight
 * on, exit clears both. PlayerNeedsOf gives null for other bodies, which get only the base Target
 * handling.
 */
#include "Scripts/Interactables/Bed.h"

#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Interactables/ConsumableSupport.h"

void Bed::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, true);
    needs->SetCurrentBed(this);
  }
}

void Bed::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, false);
    needs->SetCurrentBed(nullptr);
  }
}
