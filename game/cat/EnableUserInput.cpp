/*
 * Switches the cat's input component on when the state is left, if there is one.
 */
#include "game/cat/EnableUserInput.h"

#include "game/cat/CatUserInput.h"

void EnableUserInput::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* input = animator.gameObject().GetComponent<CatUserInput>()) input->SetEnabled(true);
}
