#pragma once
// The result of a path query: how far it gets and the corners to walk through.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class NavMeshPathStatus {
  PathComplete,  // ends at the target
  PathPartial,   // the target cannot be reached: ends at the reachable point nearest to it
  PathInvalid,   // no path: the start or the target is nowhere near the mesh
};

struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  // Start (moved onto the mesh), every turn, and the end; empty when invalid.
  std::vector<glm::vec3> corners;

  void Clear() {
    status = NavMeshPathStatus::PathInvalid;
    corners.clear();
  }
};

}  // namespace engine
