#include "game/tutorial/TutorialActionHint.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/tutorial/Tutorial.h"

namespace {
bool IsPlayer(const engine::Collider& body) { return body.gameObject().CompareTag("Player"); }
}  // namespace

bool TutorialActionHint::PlayerInside() {
  std::erase_if(playerBodies_, [](const engine::Ptr<engine::Collider>& body) {
    return !body || !body->enabled() || !body->gameObject().activeInHierarchy();
  });
  return !playerBodies_.empty();
}

void TutorialActionHint::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  const bool cameIn = !PlayerInside();
  playerBodies_.push_back(&other);
  if (!cameIn || Tutorial::IsFinished() || clicked) return;
  onEnteredActionZone.Raise(hint);
  isEnteredZone = true;
}

void TutorialActionHint::OnTriggerExit(engine::Collider& other) {
  // Only the player's own leaving: a passer-by or a pigeon walking out of the zone must not
  // take the hint away from a cat still standing in it.
  if (!IsPlayer(other)) return;
  std::erase(playerBodies_, engine::Ptr<engine::Collider>(&other));
  if (PlayerInside()) return;
  isEnteredZone = false;
  onActionCompleted.Raise();
}

void TutorialActionHint::Update() {
  if (!isEnteredZone || clicked || !engine::Input::GetKeyUp(actionKey)) return;
  if (!PlayerInside()) {  // its bodies were switched off in the zone (a death, say)
    isEnteredZone = false;
    return;
  }
  onActionCompleted.Raise();
  clicked = true;
}
