/*
 * Counts, minute by minute, how often a moving car comes near the player. near_ remembers by list
 * position which cars were already counted, so one approach counts once over many calls; cars must
 * therefore keep their order.
 */
#include "game/traffic/cars/CarPasses.h"

#include <glm/glm.hpp>

#include "engine/physics/Rigidbody.h"

void CarPasses::Observe(const std::vector<engine::Ptr<engine::GameObject>>& cars, const glm::vec3& player,
                        double minutes) {
  // 2.7 minutes falls in slot 2; negative time counts in slot 0.
  const auto minute = static_cast<std::size_t>(std::max(minutes, 0.0));
  if (perMinute_.size() <= minute) perMinute_.resize(minute + 1, 0);
  near_.resize(cars.size(), false);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const engine::GameObject* car = cars[i].get();
    const glm::vec3 offset = car ? car->transform().position() - player : glm::vec3(1e9f);
    const bool near = car && car->activeInHierarchy() && glm::length(glm::vec2(offset.x, offset.z)) < kPassDistance;
    if (!near) {
      near_[i] = false;
      continue;
    }
    const auto* body = car->GetComponent<engine::Rigidbody>();
    // A car standing nearby stays unmarked and counts once it moves.
    if (near_[i] || !body || glm::length(body->velocity()) <= kMovingSpeed) continue;
    near_[i] = true;
    ++perMinute_[minute];
  }
}
