#include "game/cat/ConsumeOnAnimationEnd.h"

#include "game/needs/NeedsController.h"
#include "engine/animation/Animator.h"

void ConsumeOnAnimationEnd::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  // A cat without needs (the rival) shares the states but has nothing to consume.
  if (auto* needs = animator.gameObject().GetComponent<NeedsController>()) needs->Consume();
}
