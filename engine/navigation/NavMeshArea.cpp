/*
 * Turns oriented boxes into the footprint and height range that mark areas, collects which areas
 * are marked, and keeps query costs within bounds.
 */
#include "engine/navigation/NavMeshArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavMeshAreaBox AreaBoxInWorld(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, int area) {
  const glm::vec3 half = size * 0.5f;
  auto world = [&](float x, float y, float z) {
    return glm::vec3(toWorld * glm::vec4(center + half * glm::vec3(x, y, z), 1.0f));
  };
  NavMeshAreaBox box;
  box.area = area;
  // Round the middle slice in order, so the footprint stays convex whichever way it turns.
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = world(corners[i][0], 0, corners[i][1]);
    box.footprint[static_cast<std::size_t>(i)] = {p.x, p.z};
  }
  // Starts from a real corner, not 0, so a box between heights 10 and 12 gets bottom 10. All eight
  // corners are checked because a rotation can make any of them the lowest.
  box.bottom = box.top = world(-1, -1, -1).y;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) {
        const float height = world(x, y, z).y;
        box.bottom = std::min(box.bottom, height);
        box.top = std::max(box.top, height);
      }
  return box;
}

// Leaves out plain ground, kNavMeshSolidInside and numbers past 31, which would not fit the set.
NavMeshAreaSet MarkedAreas(const std::vector<NavMeshAreaBox>& boxes) {
  NavMeshAreaSet areas;
  for (const NavMeshAreaBox& box : boxes)
    if (box.area > 0 && box.area < kNavMeshAreaCount) areas.set(static_cast<std::size_t>(box.area));
  return areas;
}

// A cost of 0.5 becomes 1 and 5000 becomes 1000. NaN is refused because clamp would let it
// through.
void NavMeshAreaCosts::Set(int area, float cost) {
  if (area < 0 || area >= kNavMeshAreaCount || std::isnan(cost)) return;
  costs_[static_cast<std::size_t>(area)] = std::clamp(cost, 1.0f, kMaxCost);
}

float NavMeshAreaCosts::Cost(int area) const {
  return area >= 0 && area < kNavMeshAreaCount ? costs_[static_cast<std::size_t>(area)] : 1.0f;
}

}  // namespace engine
