#include "Scripts/Interactables/WaterBowl.h"

#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Interactables/ConsumableSupport.h"

void WaterBowl::OnTriggerEnter(engine::Collider& other) {
  PaidInteractable::OnTriggerEnter(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, true);
    needs->SetCurrentWaterBowl(this);
  }
}

void WaterBowl::OnTriggerExit(engine::Collider& other) {
  PaidInteractable::OnTriggerExit(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, false);
    needs->SetCurrentWaterBowl(nullptr);
  }
}
