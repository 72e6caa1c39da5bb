#include "game/needs/Food.h"

#include "game/needs/ConsumableSupport.h"

void Food::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentFood, true);
}

void Food::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  MarkPlayerAt(this, other, highlightParticle, &NeedsController::SetCurrentFood, false);
}

void Food::OnDestroy() {
  // The attack button stops pulsing whether or not the player was here.
  TellPlayerLeft();
  onFoodPlaceFreed.Raise(transform().parent());
}
