/*
 * Carries animation state changes over to the cat's components. Each hook looks its component up
 * on the animator's object at the moment of the call and does nothing when it is absent, so cats
 * with different components can share the same states.
 */
#include "game/cat/CatStateHooks.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/cat/CatController.h"
#include "game/cat/CatUserInput.h"

void CatJump::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->AddForceToJump();
}

void EnterAttackState::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->BeginStrike();
}

void ExitAttackState::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  // CatController::Move returns early while a strike is on, so until this call the cat can neither
  // turn nor change speed.
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->EndStrike();
}

void DisableUserInput::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* input = animator.gameObject().GetComponent<CatUserInput>()) input->SetEnabled(false);
  if (auto* controller = animator.gameObject().GetComponent<CatController>()) controller->onDriversDismissed.Raise();
}

void EnableUserInput::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* input = animator.gameObject().GetComponent<CatUserInput>()) input->SetEnabled(true);
}

void Die::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>())
    controller->StartCoroutine(AnnounceDeath(controller));
}

engine::Task Die::AnnounceDeath(engine::Ptr<CatController> controller) {
  // The count identifies this death: if the cat is revived and dies again during the countdown,
  // the numbers differ and only the later countdown announces.
  const int life = controller->Revivals();
  float t = 0;
  do {
    t += engine::Time::deltaTime();
    // The controller may be destroyed during this wait, hence the pointer test after the loop.
    co_await engine::NextFrame();
  } while (t < kAnnounceDelay);
  // A revive during the countdown ends this death: nothing is left to announce.
  if (controller && !controller->IsAlive() && controller->Revivals() == life) controller->onCatDie.Raise();
}
