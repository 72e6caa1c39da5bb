/*
 * Tells the controller on the animator's object, if there is one, that the strike ends.
 */
#include "game/cat/ExitAttackState.h"

#include "game/cat/CatController.h"

void ExitAttackState::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->EndStrike();
}
