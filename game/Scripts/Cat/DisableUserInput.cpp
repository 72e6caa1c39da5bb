#include "Scripts/Cat/DisableUserInput.h"

#include "Scripts/Cat/CatAI.h"
#include "Scripts/Cat/CatUserInput.h"

void DisableUserInput::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* input = animator.gameObject().GetComponent<CatUserInput>()) input->SetEnabled(false);
  // Nothing switches it back on; its fight goes on regardless (only its object's end stops it).
  if (auto* ai = animator.gameObject().GetComponent<CatAI>()) ai->SetEnabled(false);
}
