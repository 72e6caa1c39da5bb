/*
 * Fills, counts and clears spawn points by looking at their child counts alone, so nothing is
 * remembered between calls. Null points are skipped throughout.
 */
#include "game/quests/SpawnPoints.h"

#include "engine/core/World.h"

namespace spawnpoints {

void FillEmpty(const Points& points, const engine::Template& creature) {
  for (const auto& point : points)
    if (point && point->childCount() == 0) engine::Instantiate(creature, point.get());
}

int CountOccupied(const Points& points) {
  // Counts down from the full list: five points, one null and two empty, give 2.
  int occupied = static_cast<int>(points.size());
  for (const auto& point : points)
    if (!point || point->childCount() == 0) --occupied;
  return occupied;
}

void DestroyFirstChildren(const Points& points) {
  for (const auto& point : points) {
    if (!point || point->childCount() == 0) continue;
    engine::GameObject& first = point->GetChild(0)->gameObject();
    first.world()->Destroy(&first);
  }
}

}  // namespace spawnpoints
