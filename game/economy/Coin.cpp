#include "game/economy/Coin.h"

#include "game/economy/GameManager.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

namespace {

// The cat's colliders may sit on children of the tagged body.
bool IsPlayer(const engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) return true;
  const engine::Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().CompareTag("Player");
}

}  // namespace

void Coin::OnTriggerEnter(engine::Collider& other) {
  // Passers-by, cars and prey do not pick coins up for the player; and a cat whose
  // colliders all enter in one step collects the coin once.
  if (!IsPlayer(other) || gameObject().IsDestroyQueued()) return;
  GameManager* manager = GameManager::current.get();
  if (!manager) {
    engine::Log::Error("Coin '" + gameObject().Path() + "': no GameManager in the scene to pay into");
    return;
  }
  manager->IncreaseMoneyAmount(_moneyReward);
  gameObject().world()->Destroy(&gameObject());
}
