#pragma once
// Attack state left: the strike lands (if the target is still within reach).
#include "engine/animation/StateHook.h"

class ExitAttackState final : public engine::StateHook {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};
