#pragma once
// How a pedestrian keeps clear of what stands in its way: the cat, other walkers and the
// solid things on the pavement (bowls, benches, posts, parked cars) within Reach of its
// waist, as WalkerSurroundings keeps them or as one sphere query finds them (LookAround).
// Cars of the traffic are not stepped aside for (they knock people down), nor is what is
// walked on (the layer "Ground"), anything lower than kStepHeight (kerbs) or above the head.
// Everything found is taken as its box seen from above.
//   Heading: bends the way ahead to the side away from each thing within kLookAhead that
//   the walker would brush past closer than kPassMargin (to the right when it is dead
//   ahead, so two walkers meeting head-on both keep right and pass).
//   Clear: cuts a step short where it would carry the walker into something, so walkers
//   never walk into the cat, each other or an obstacle, whatever the heading; a walker that
//   finds itself overlapping something may still step out of it.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"

namespace engine {
class Collider;
}  // namespace engine
class PedestrianController;

class WalkerSteering {
 public:
  static constexpr float kLookAhead = 1.8f;
  static constexpr float kPassMargin = 0.25f;
  static constexpr float kStepHeight = 0.3f;
  static constexpr float kContactGap = 0.02f;  // what Clear leaves between walker and thing

  // A thing in the way, as its box seen from above.
  struct Box {
    glm::vec2 min, max;
  };

  // How far from the waist of a walker of this radius and height things count.
  static float Reach(float radius, float height);
  static glm::vec3 Waist(const glm::vec3& feet, float height) { return feet + glm::vec3(0.0f, height * 0.5f, 0.0f); }
  // What a look can tell of a collider once for the steps that follow: whether it may
  // count for the walker whose root is `own` (not the walker itself, nor a car, nor a
  // trigger but a walker's: interaction zones, spawn points), and whose trigger it is.
  struct Candidate {
    bool mayCount = false;
    const PedestrianController* walker = nullptr;  // of a walker's trigger
  };
  static Candidate Consider(const engine::Collider& collider, const engine::Transform& own);
  // The rest, which changes from step to step: a walker's trigger counts while the walker
  // is up, and only what reaches from kStepHeight over the feet to below the head counts.
  static bool CountsNow(const PedestrianController* walker, const engine::Bounds& box, float feet, float head);
  // What counts round the walker `self` whose feet are at `feet`, found by a sphere query now.
  static std::vector<Box> LookAround(const engine::GameObject& self, const glm::vec3& feet, float radius, float height);

  WalkerSteering(const glm::vec3& feet, float radius, std::vector<Box> obstacles);

  // The horizontal unit heading that passes round what blocks the way along `heading`.
  glm::vec3 Heading(const glm::vec3& heading) const;
  // `step` less what of it would bring the walker closer than kContactGap to anything.
  glm::vec3 Clear(const glm::vec3& step) const;
  // Whether anything found overlaps the walker where it stands.
  bool Overlapped() const;

 private:
  // From the walker's centre to the nearest point of the box, seen from above.
  glm::vec2 ToNearest(const Box& box) const;

  std::vector<Box> obstacles_;
  glm::vec2 at_;
  float radius_;
};
