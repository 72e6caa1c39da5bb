/*
 * Tells the controller on the animator's object, if there is one, that a strike begins.
 */
#include "game/cat/EnterAttackState.h"

#include "game/cat/CatController.h"

void EnterAttackState::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->BeginStrike();
}
