#pragma once
// Evaluates the world's animators once a frame, in the Animation phase, in the order they
// were enabled. An animator takes part while it is enabled and its object is active.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimationSystem final : public Subsystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void OnAnimationPhase();

  World& world_;
  int phaseHandler_ = 0;
  // Removal leaves a hole (animators may be switched off by hooks mid-phase); holes are
  // swept after the phase.
  std::vector<Ptr<Animator>> animators_;
};

}  // namespace engine
