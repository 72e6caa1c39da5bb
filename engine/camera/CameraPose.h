#pragma once
// Where a virtual camera would put the main camera: position, rotation, field of view.
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60;  // vertical, degrees

  // From a towards b; t in 0..1, not eased.
  static CameraPose Blend(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace engine
