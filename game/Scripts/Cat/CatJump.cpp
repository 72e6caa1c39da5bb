/*
 * Entering the state asks the object's controller for the jump; without one, nothing happens.
 */
#include "Scripts/Cat/CatJump.h"

#include "Scripts/Cat/CatController.h"

void CatJump::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->AddForceToJump();
}
