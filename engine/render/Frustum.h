#pragma once
// The six planes of a camera's view volume, for culling boxes.
#include <array>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace engine {

class Frustum {
 public:
  // From a projection * view matrix in the GL clip convention (-w <= x, y, z <= w).
  explicit Frustum(const glm::mat4& viewProjection);

  // False only when the box lies wholly outside one plane (boxes near a corner may pass).
  bool Intersects(const Bounds& box) const;
  bool Contains(const glm::vec3& point) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz = inward normal, w = offset; inside when dot >= 0
};

}  // namespace engine
