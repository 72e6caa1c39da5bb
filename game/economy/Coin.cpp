#include "game/economy/Coin.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "game/economy/Wallet.h"

namespace {

// The cat's colliders may sit on children of the tagged body.
bool IsPlayer(const engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) return true;
  const engine::Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().CompareTag("Player");
}

}  // namespace

void Coin::DeclareDependencies(engine::DependencyList& d) { d(&Coin::wallet_); }

void Coin::OnTriggerEnter(engine::Collider& other) {
  // Passers-by, cars and prey do not pick coins up for the player; and a cat whose
  // colliders all enter in one step collects the coin once.
  if (!IsPlayer(other) || gameObject().IsDestroyQueued()) return;
  if (!wallet_) {
    engine::Log::Error("Coin '" + gameObject().Path() + "': placed without the container, no wallet to pay into");
    return;
  }
  wallet_->Add(moneyReward);
  gameObject().world()->Destroy(&gameObject());
}
