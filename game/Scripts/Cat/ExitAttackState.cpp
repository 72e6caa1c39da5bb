/*
 * Ends the attack through ChangeAttackState rather than by storing to isInAttack, as
 * EnterAttackState does.
 */
#include "Scripts/Cat/ExitAttackState.h"

#include "Scripts/Cat/CatController.h"

void ExitAttackState::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->ChangeAttackState(false);
}
