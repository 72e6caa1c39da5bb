#include "Scripts/Cat/DisableUserInput.h"

#include "Scripts/Cat/CatUserInput.h"

void DisableUserInput::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* input = animator.gameObject().GetComponent<CatUserInput>()) input->SetEnabled(false);
}
