#pragma once
// The hooks of the player's cat's own states (their names are the ones animation controllers
// use; PlayerTypes registers them): what it eats, drinks or sleeps on takes effect, and its
// sleep runs the day faster.
#include "engine/animation/StateHook.h"

// The eat, drink or sleep animation has ended: the meal, drink or sleep takes effect.
class ConsumeOnAnimationEnd final : public engine::StateHook {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// While its state plays (the cat sleeps) the day runs a hundred times faster.
class SpeedupDayCycle final : public engine::StateHook {
 public:
  static constexpr float kFactor = 100;

  float speedBeforeSpeedup = 0;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};
