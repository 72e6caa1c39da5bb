#pragma once
// Takes the cat out of the player's hands while its state plays, and switches a rival
// cat's driver off.
#include "engine/animation/StateHook.h"

class DisableUserInput final : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
};
