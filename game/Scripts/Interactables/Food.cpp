/*
 * Offers itself to the player's needs as the current food while the player is inside its trigger,
 * with the highlight on for that time. When it is destroyed it also reports that its place is
 * free.
 */
#include "Scripts/Interactables/Food.h"

#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Interactables/ConsumableSupport.h"

void Food::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, true);
    needs->SetCurrentFood(this);
  }
}

void Food::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  if (NeedsController* needs = PlayerNeedsOf(other)) {
    SetHighlight(highlightParticle, false);
    needs->SetCurrentFood(nullptr);
  }
}

void Food::OnDestroy() {
  // The attack button stops pulsing whether or not the player was here.
  Target::OnPlayerExit.Raise();
  // Raised on every destruction, whatever the cause; the parent transform tells listeners which
  // place was freed.
  onFoodPlaceFreed.Raise(transform().parent());
}
