#pragma once
// Attack state entered: the cat is striking.
#include "engine/animation/StateHook.h"

class EnterAttackState final : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
};
