#pragma once
// Remembers which pairs of colliders overlapped (or touched) in the last fixed step and
// turns this step's pairs into entered, stayed and exited ones. A collider is known by the
// serial it got when it joined the simulation, so that notices keep a stable order from run
// to run and a collider that left and came back counts as new.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace engine {
class Collider;
}  // namespace engine

namespace engine::detail {

struct ColliderPair {
  std::uint64_t serialA = 0;  // serialA < serialB
  std::uint64_t serialB = 0;
  Ptr<Collider> a;
  Ptr<Collider> b;
  // Of the first contact point, for collision notices.
  glm::vec3 point{0.0f};
  glm::vec3 normalOnB{0.0f};  // points from b towards a
  glm::vec3 velocityA{0.0f};
  glm::vec3 velocityB{0.0f};

  bool SameAs(const ColliderPair& other) const { return serialA == other.serialA && serialB == other.serialB; }
  bool operator<(const ColliderPair& other) const {
    return serialA != other.serialA ? serialA < other.serialA : serialB < other.serialB;
  }
};

class PairTracker {
 public:
  struct Changes {
    std::vector<ColliderPair> entered;
    std::vector<ColliderPair> stayed;
    std::vector<ColliderPair> exited;
  };

  // `current` may hold a pair several times; the first of each is kept.
  Changes Update(std::vector<ColliderPair> current);
  // The collider left the simulation: its pairs are forgotten without changes.
  void Drop(std::uint64_t serial);

 private:
  std::vector<ColliderPair> pairs_;  // sorted, unique
};

}  // namespace engine::detail
