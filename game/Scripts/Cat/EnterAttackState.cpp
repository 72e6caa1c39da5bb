/*
 * Sets the controller's isInAttack flag directly; ExitAttackState ends the attack through
 * ChangeAttackState instead.
 */
#include "Scripts/Cat/EnterAttackState.h"

#include "Scripts/Cat/CatController.h"

void EnterAttackState::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->isInAttack = true;
}
