#pragma once
// Jump state entered: the jump impulse.
#include "engine/animation/StateHook.h"

class CatJump final : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
};
