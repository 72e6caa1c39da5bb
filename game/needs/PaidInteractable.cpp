#include "game/needs/PaidInteractable.h"

void PaidInteractable::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  if (IsPlayer(other)) onPlayerEnter.Raise(PriceText(), &transform());
}

void PaidInteractable::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  if (IsPlayer(other)) onPlayerExit.Raise();
}
