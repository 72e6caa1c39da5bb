#pragma once
// The nearest point of the navigation mesh to a sampled position.
#include <glm/vec3.hpp>

namespace engine {

struct NavMeshHit {
  bool hit = false;
  glm::vec3 position{0.0f};  // on the mesh surface
  float distance = 0.0f;     // from the sampled position
};

}  // namespace engine
