#pragma once
// While its state plays (the cat sleeps) the day runs a hundred times faster.
#include "engine/animation/StateHook.h"

class SpeedupDayCycle final : public engine::StateHook {
 public:
  static constexpr float kFactor = 100;

  float speedBeforeSpeedup = 0;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};
