/*
 * Makes the random choices of a route node, both drawn from the stream named "traffic".
 */
#include "game/traffic/Waypoint.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

glm::vec3 Waypoint::GetPosition() const {
  const glm::vec3 centre = transform().position();
  const glm::vec3 halfWidth = transform().right() * (width * 0.5f);
  const glm::vec3 from = centre + halfWidth;
  const glm::vec3 to = centre - halfWidth;
  // With width 4 the ends lie 2 units from the centre; a value of 0.25 lands 1 unit to the right.
  return from + (to - from) * engine::Random::Stream("traffic").value();
}

Waypoint* Waypoint::RandomBranch() const {
  if (branches.empty()) return nullptr;
  return branches[static_cast<std::size_t>(
                      engine::Random::Stream("traffic").Range(0, static_cast<int>(branches.size())))]
      .get();
}
