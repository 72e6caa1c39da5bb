#include "Scripts/TutorialActionHint.h"

#include "Scripts/Tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

namespace {
bool IsPlayer(const engine::Collider& body) { return body.gameObject().CompareTag("Player"); }
}  // namespace

void TutorialActionHint::OnTriggerEnter(engine::Collider& other) {
  if (Tutorial::IsFinished() || !IsPlayer(other) || clicked) return;
  onEnteredActionZone.Raise(hint);
  isEnteredZone = true;
}

void TutorialActionHint::OnTriggerExit(engine::Collider& other) {
  // Only the player's own leaving: a passer-by or a pigeon walking out of the zone must not
  // take the hint away from a cat still standing in it.
  if (IsPlayer(other)) onActionCompleted.Raise();
}

void TutorialActionHint::Update() {
  if (!isEnteredZone || clicked || !engine::Input::GetKeyUp(actionKey)) return;
  onActionCompleted.Raise();
  clicked = true;
}
