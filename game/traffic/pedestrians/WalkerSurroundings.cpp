/*
 * Remembers the colliders round a walker so that the steps between two looks need no sphere query.
 * Near calls LookRound when a new look is due, then tests each remembered collider against the
 * walker's present position and returns the boxes that count. Colliders are remembered rather than
 * boxes, because their bounds and state can change between looks.
 */
#include "game/traffic/pedestrians/WalkerSurroundings.h"

#include <glm/glm.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/traffic/pedestrians/PedestrianController.h"

namespace {
// The same layers that WalkerSteering::LookAround leaves out; change both together, or the two
// ways of looking will disagree.
engine::LayerMask LayersLookedAt() { return ~engine::Layers::GetMask("PedestrianPoints", "Ground"); }

// Whether the box comes within `reach` of `point`.
bool WithinReach(const engine::Bounds& box, const glm::vec3& point, float reach) {
  const glm::vec3 nearest = glm::clamp(point, box.min(), box.max());
  const glm::vec3 to = nearest - point;
  return glm::dot(to, to) <= reach * reach;
}
}  // namespace

void WalkerSurroundings::LookRound(const engine::GameObject& self, const glm::vec3& waist, float reach) {
  const engine::Transform& own = *self.transform().root();
  seen_.clear();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(waist, reach + kLookMargin, LayersLookedAt(),
                                                                   engine::QueryTriggerInteraction::Collide)) {
    const WalkerSteering::Candidate candidate = WalkerSteering::Consider(*collider, own);
    if (candidate.mayCount)
      seen_.push_back({collider, const_cast<PedestrianController*>(candidate.walker), candidate.walker != nullptr});
  }
  lookedFrom_ = waist;
  stepsSinceLook_ = 0;
}

std::vector<WalkerSteering::Box> WalkerSurroundings::Near(const engine::GameObject& self, const glm::vec3& feet,
                                                          float radius, float height) {
  const glm::vec3 waist = WalkerSteering::Waist(feet, height);
  const float reach = WalkerSteering::Reach(radius, height);
  const glm::vec3 moved = waist - lookedFrom_;
  // The counter starts at kLookEvery, so the first call looks whatever lookedFrom_ holds. A look
  // sets it to 0, so without a large move the next one comes ten calls later.
  if (++stepsSinceLook_ >= kLookEvery || glm::dot(moved, moved) > kLookMargin * kLookMargin)
    LookRound(self, waist, reach);
  const engine::LayerMask looked = LayersLookedAt();
  std::vector<WalkerSteering::Box> near;
  for (const Seen& seen : seen_) {
    const engine::Collider* collider = seen.collider.get();
    // As the query would see it now: still there, switched on, on a layer it looks at.
    if (!collider || !collider->isActiveAndEnabled() || !looked.Contains(collider->gameObject().layer)) continue;
    // A null walker alone is ambiguous: a solid thing never had one, while a walker's trigger may
    // have lost its own. The flag tells them apart, and without it CountsNow would treat the
    // orphaned trigger as a solid thing.
    if (seen.walkersTrigger && !seen.walker) continue;
    const engine::Bounds box = collider->bounds();
    if (!WithinReach(box, waist, reach)) continue;
    if (!WalkerSteering::CountsNow(seen.walker.get(), box, feet.y, feet.y + height)) continue;
    near.push_back({{box.min().x, box.min().z}, {box.max().x, box.max().z}});
  }
  return near;
}
