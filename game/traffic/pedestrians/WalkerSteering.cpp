/*
 * Steers a walker round boxes in the horizontal plane. LookAround gathers them through Consider
 * and CountsNow, and the constructor stores them with the walker's position. Heading, Clear and
 * Overlapped then measure each box with ToNearest. An instance describes one position, so a walker
 * that has moved needs a new one. Heading only chooses a direction, while Clear limits the actual
 * move.
 */
#include "game/traffic/pedestrians/WalkerSteering.h"

#include <cmath>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/traffic/pedestrians/PedestrianController.h"

namespace {
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }
}  // namespace

// The longest line from the waist to a point kLookAhead beyond the body's edge at foot or head
// level. Radius 0.3 and height 1.8 give sqrt(2.1 * 2.1 + 0.9 * 0.9), about 2.28.
float WalkerSteering::Reach(float radius, float height) {
  return std::sqrt((kLookAhead + radius) * (kLookAhead + radius) + height * height * 0.25f);
}

WalkerSteering::Candidate WalkerSteering::Consider(const engine::Collider& collider, const engine::Transform& own) {
  const engine::Transform* root = collider.transform().root();
  if (root == &own) return {};
  const engine::GameObject& owner = root->gameObject();
  if (PedestrianController::IsCar(owner)) return {};
  // A solid collider is kept without a walker even when it belongs to a pedestrian, so CountsNow
  // makes no isAlive test for it.
  if (!collider.isTrigger()) return {true, nullptr};
  const auto* walker = owner.GetComponent<PedestrianController>();
  return {walker != nullptr, walker};
}

bool WalkerSteering::CountsNow(const PedestrianController* walker, const engine::Bounds& box, float feet, float head) {
  if (walker && !walker->isAlive) return false;
  return box.max().y > feet + kStepHeight && box.min().y < head;
}

std::vector<WalkerSteering::Box> WalkerSteering::LookAround(const engine::GameObject& self, const glm::vec3& feet,
                                                            float radius, float height) {
  const engine::Transform& own = *self.transform().root();
  std::vector<Box> found;
  for (const engine::Collider* collider : engine::Physics::OverlapSphere(
           Waist(feet, height), Reach(radius, height), ~engine::Layers::GetMask("PedestrianPoints", "Ground"),
           engine::QueryTriggerInteraction::Collide)) {
    const Candidate candidate = Consider(*collider, own);
    if (!candidate.mayCount) continue;
    const engine::Bounds box = collider->bounds();
    if (CountsNow(candidate.walker, box, feet.y, feet.y + height)) found.push_back({Flat(box.min()), Flat(box.max())});
  }
  return found;
}

WalkerSteering::WalkerSteering(const glm::vec3& feet, float radius, std::vector<Box> obstacles)
    : obstacles_(std::move(obstacles)), at_(Flat(feet)), radius_(radius) {}

glm::vec2 WalkerSteering::ToNearest(const Box& box) const {
  const glm::vec2 nearest = glm::clamp(at_, box.min, box.max);
  if (nearest != at_) return nearest - at_;
  // Inside it already: the way out is away from its middle.
  const glm::vec2 fromMiddle = at_ - (box.min + box.max) * 0.5f;
  // A tiny offset towards the middle makes the box count as almost touching on that side, so Clear
  // stops moves further in and lets moves out pass. It must not be zero, because Clear divides by
  // its length; at the exact middle the x axis serves.
  return glm::dot(fromMiddle, fromMiddle) > 1e-8f ? -glm::normalize(fromMiddle) * 1e-3f : glm::vec2(1e-3f, 0.0f);
}

glm::vec3 WalkerSteering::Heading(const glm::vec3& heading) const {
  // The heading needs a horizontal part, since a zero vector cannot be normalised.
  const glm::vec2 ahead = glm::normalize(Flat(heading));
  const glm::vec2 right{ahead.y, -ahead.x};
  glm::vec2 way = ahead;
  for (const Box& box : obstacles_) {
    const glm::vec2 to = ToNearest(box);
    const float along = glm::dot(to, ahead), across = glm::dot(to, right);
    if (along < 0.0f || along > kLookAhead || std::abs(across) > radius_ + kPassMargin) continue;
    const float side = across > 0.05f ? -1.0f : 1.0f;  // away from it; right when dead ahead
    // The nearer the thing, the stronger the bend. One dead ahead at 0.9 adds 1.5 * 0.5 = 0.75 to
    // the right, a turn of about 37 degrees. Bends of several boxes add up, but the part along
    // ahead stays 1, so the sum is never zero.
    way += right * (side * 1.5f * (1.0f - along / kLookAhead));
  }
  way = glm::normalize(way);
  return {way.x, 0.0f, way.y};
}

glm::vec3 WalkerSteering::Clear(const glm::vec3& step) const {
  glm::vec2 move = Flat(step);
  for (const Box& box : obstacles_) {
    const glm::vec2 to = ToNearest(box);
    const float distance = glm::length(to);
    const glm::vec2 towards = to / distance;
    const float approach = glm::dot(move, towards);
    const float allowed = std::max(distance - radius_ - kContactGap, 0.0f);
    // Only the part of the move towards the box is cut, so the walker slides along it. At distance
    // 0.5 with radius 0.3, 0.18 is allowed, and an approach of 0.25 loses 0.07. A move away has a
    // negative approach and stays whole.
    if (approach > allowed) move -= towards * (approach - allowed);
  }
  return {move.x, step.y, move.y};
}

bool WalkerSteering::Overlapped() const {
  for (const Box& box : obstacles_)
    if (glm::length(ToNearest(box)) < radius_) return true;
  return false;
}
