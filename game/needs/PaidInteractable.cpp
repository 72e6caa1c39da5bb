/*
 * Puts a price on a target: the player's entering and leaving raise the static price events after
 * the base has handled the trigger, and TryPay charges the injected wallet.
 */
#include "game/needs/PaidInteractable.h"

#include "game/economy/Wallet.h"

void PaidInteractable::DeclareDependencies(engine::DependencyList& d) {
  // The override hides the base's declaration, so the base's dependencies must be passed on here.
  Target::DeclareDependencies(d);
  d(&PaidInteractable::wallet_);
}

bool PaidInteractable::TryPay() { return wallet_ && wallet_->TryPay(price); }

void PaidInteractable::OnTriggerEnter(engine::Collider& other) {
  Target::OnTriggerEnter(other);
  if (IsPlayer(other)) onPlayerEnter.Raise(PriceText(), &transform());
}

void PaidInteractable::OnTriggerExit(engine::Collider& other) {
  Target::OnTriggerExit(other);
  if (IsPlayer(other)) onPlayerExit.Raise();
}
