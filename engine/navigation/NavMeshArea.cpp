#include "engine/navigation/NavMeshArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavMeshAreaSet MarkedAreas(const std::vector<NavMeshAreaBox>& boxes) {
  NavMeshAreaSet areas;
  for (const NavMeshAreaBox& box : boxes)
    if (box.area > 0 && box.area < kNavMeshAreaCount) areas.set(static_cast<std::size_t>(box.area));
  return areas;
}

void NavMeshAreaCosts::Set(int area, float cost) {
  if (area < 0 || area >= kNavMeshAreaCount || std::isnan(cost)) return;
  costs_[static_cast<std::size_t>(area)] = std::clamp(cost, 1.0f, kMaxCost);
}

float NavMeshAreaCosts::Cost(int area) const {
  return area >= 0 && area < kNavMeshAreaCount ? costs_[static_cast<std::size_t>(area)] : 1.0f;
}

}  // namespace engine
