#pragma once
// Where a camera may stand on its way out from the point it looks at (the pivot): the line
// from the pivot towards where the camera wants to be, and how far along it a sphere of the
// camera's radius gets before it meets something solid on the given layers (triggers are
// passed through: people and the like fade near the lens instead, see DrawList).
//
// When that line leaves the pivot less room than it needs (a target against a wall, the
// camera would sit inside the target itself), the line is raised towards straight above the
// pivot, a step at a time, and the first raised line with room is taken; with none, the
// one that goes farthest. The reach never passes what is solid, raised or not.
#include <glm/vec3.hpp>

#include "engine/core/Layers.h"

namespace engine {

struct SightLine {
  glm::vec3 direction{0.0f, 0.0f, -1.0f};  // unit, from the pivot
  float reach = 0;                         // how far the camera may go along it
};

struct SightRules {
  LayerMask layers = Layers::DefaultRaycastLayers();
  float radius = 0.2f;  // of the camera's sphere
  float room = 0.3f;    // the least distance from the pivot worth keeping the line for
};

// How far a sphere of `radius` gets from pivot along the unit direction, up to length.
float SightReach(const glm::vec3& pivot, const glm::vec3& direction, float length, const SightRules& rules);

// The line from pivot towards desired (raised when cramped, see above); its reach is at most
// the distance to desired.
SightLine FindSightLine(const glm::vec3& pivot, const glm::vec3& desired, const SightRules& rules);

}  // namespace engine
