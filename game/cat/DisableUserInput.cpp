#include "game/cat/DisableUserInput.h"

#include "game/creatures/CatAI.h"
#include "game/cat/CatUserInput.h"

void DisableUserInput::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* input = animator.gameObject().GetComponent<CatUserInput>()) input->SetEnabled(false);
  // Nothing switches it back on; its fight goes on regardless (only its object's end stops it).
  if (auto* ai = animator.gameObject().GetComponent<CatAI>()) ai->SetEnabled(false);
}
