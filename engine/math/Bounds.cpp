#include "engine/math/Bounds.h"

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& m) const {
  Bounds out;
  out.center = glm::vec3(m * glm::vec4(center, 1.0f));
  // Each world axis gathers the absolute contributions of the local half-sizes.
  for (int row = 0; row < 3; ++row)
    out.extents[row] =
        std::abs(m[0][row]) * extents.x + std::abs(m[1][row]) * extents.y + std::abs(m[2][row]) * extents.z;
  return out;
}

}  // namespace engine
