#pragma once
// The spawn points of the hunting quests: scene objects that each hold at most one
// creature as a child. A point counts as occupied while it has any child at all, so a
// creature that is killed or destroyed frees its point when the engine removes it.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/scene/Template.h"

namespace spawnpoints {

using Points = std::vector<engine::Ptr<engine::Transform>>;

// A copy of creature under every empty point, in order, placed by the template's own pose.
void FillEmpty(const Points& points, const engine::Template& creature);
int CountOccupied(const Points& points);
// Destroys the first child of every occupied point; the points themselves stay.
void DestroyFirstChildren(const Points& points);

}  // namespace spawnpoints
