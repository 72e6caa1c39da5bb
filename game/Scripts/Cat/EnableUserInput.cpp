/*
 * Switches only CatUserInput back on; a CatAI that DisableUserInput switched off stays off.
 */
#include "Scripts/Cat/EnableUserInput.h"

#include "Scripts/Cat/CatUserInput.h"

void EnableUserInput::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* input = animator.gameObject().GetComponent<CatUserInput>()) input->SetEnabled(true);
}
