#pragma once
// What stands round one walker, for its steering (WalkerSteering) step after step. A sphere
// query costs more than the rest of a walker's step, so the walker looks round only every
// kLookEvery fixed steps, kLookMargin further than the steering needs, and in the steps
// between reads what it saw where it is now: what has moved out of reach, been switched off
// or destroyed no longer counts, what has come within reach does. The margin covers anything
// closing in at up to kLookMargin / (kLookEvery x the fixed step) (7.5 units a second at
// 50 steps a second), faster than the cat runs; a walker moved further than the margin
// from where it looked (put back, say) looks again at once. Something that appears from
// nowhere within the margin counts from the next look.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/traffic/pedestrians/WalkerSteering.h"

class WalkerSurroundings {
 public:
  static constexpr int kLookEvery = 10;
  static constexpr float kLookMargin = 1.5f;

  // The boxes of what counts now round the walker `self` whose feet are at `feet`, of this
  // radius and height (called once a fixed step).
  std::vector<WalkerSteering::Box> Near(const engine::GameObject& self, const glm::vec3& feet, float radius,
                                        float height);

 private:
  struct Seen {
    engine::Ptr<engine::Collider> collider;
    engine::Ptr<PedestrianController> walker;  // of a walker's trigger
    bool walkersTrigger = false;
  };
  void LookRound(const engine::GameObject& self, const glm::vec3& waist, float reach);

  std::vector<Seen> seen_;
  glm::vec3 lookedFrom_{0.0f};
  int stepsSinceLook_ = kLookEvery;
};
