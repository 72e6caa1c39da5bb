/*
 * Turns entry into the jump state into the controller's upward push.
 */
#include "game/cat/CatJump.h"

#include "game/cat/CatController.h"

void CatJump::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->AddForceToJump();
}
