/*
 * Makes this water the current one in the player's needs, and highlights it, while the player is
 * inside its trigger. Bodies without player needs get only the base Target handling.
 */
#include "Scripts/Interactables/Water.h"

#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Interactables/ConsumableSupport.h"

void Water::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(ps, true);
    needs->SetCurrentWater(this);
  }
}

void Water::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(ps, false);
    needs->SetCurrentWater(nullptr);
  }
}
