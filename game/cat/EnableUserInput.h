#pragma once
// Hands the cat back to the player when its state ends.
#include "engine/animation/StateHook.h"

class EnableUserInput final : public engine::StateHook {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};
