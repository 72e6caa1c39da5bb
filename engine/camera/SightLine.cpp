/*
 * Finds a way out from a pivot by sweeping a sphere along the direct line and, when that is
 * cramped, along steeper ones with the same compass heading. FindSightLine measures every
 * candidate with SightReach, so a call makes at most seven casts. Nothing is kept between calls.
 */
#include "engine/camera/SightLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
// Raised lines tried when cramped, evenly spaced from the line's own pitch to straight up.
constexpr int kRaiseSteps = 6;
}  // namespace

float SightReach(const glm::vec3& pivot, const glm::vec3& direction, float length, const SightRules& rules) {
  if (length <= 0) return 0;
  RaycastHit hit;
  if (!Physics::SphereCast(pivot, rules.radius, direction, hit, length, rules.layers, QueryTriggerInteraction::Ignore))
    return length;
  return std::clamp(hit.distance, 0.0f, length);
}

SightLine FindSightLine(const glm::vec3& pivot, const glm::vec3& desired, const SightRules& rules) {
  const glm::vec3 offset = desired - pivot;
  const float length = glm::length(offset);
  if (length <= 1e-4f) return {};
  SightLine best{offset / length, 0.0f};
  best.reach = SightReach(pivot, best.direction, length, rules);
  // A desired point nearer than room counts as clear once reached: with room 0.3 and length 0.2, a
  // reach of 0.2 is enough.
  const float wanted = std::min(rules.room, length);
  if (best.reach >= wanted) return best;

  const glm::vec3 flat(best.direction.x, 0.0f, best.direction.z);
  const float across = glm::length(flat);
  if (across <= 1e-4f) return best;  // already straight up or down
  const glm::vec3 heading = flat / across;
  const float pitch = std::atan2(best.direction.y, across);
  const float toTop = std::numbers::pi_v<float> * 0.5f - pitch;
  for (int step = 1; step <= kRaiseSteps; ++step) {
    // A level line is raised by 15 degrees a step, one pitched 30 degrees down by 20; either way
    // the last step is straight up.
    const float raised = pitch + toTop * static_cast<float>(step) / kRaiseSteps;
    const glm::vec3 direction = heading * std::cos(raised) + Vec::Up * std::sin(raised);
    const float reach = SightReach(pivot, direction, length, rules);
    if (reach > best.reach) best = {direction, reach};
    if (reach >= wanted) break;
  }
  return best;
}

}  // namespace engine
