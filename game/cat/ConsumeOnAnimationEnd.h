#pragma once
// The eat, drink or sleep animation has ended: the meal, drink or sleep takes effect.
#include "engine/animation/StateHook.h"

class ConsumeOnAnimationEnd final : public engine::StateHook {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};
