/*
 * Takes the six clip planes out of a view-projection matrix and tests boxes and points against
 * them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // Unit normals turn the plane tests into true distances; dividing w as well leaves each plane
  // where it was.
  for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const glm::vec4& p : planes_) {
    const glm::vec3 n(p);
    // Distance of the box's farthest corner along the plane's inward normal.
    const float reach = glm::dot(glm::abs(n), box.extents);
    // With normal (1, 0, 0), offset 5, centre x -6 and extent 2 this sums to 1, so the box stays.
    if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
  }
  return true;
}

bool Frustum::Contains(const glm::vec3& point) const {
  for (const glm::vec4& p : planes_)
    if (glm::dot(glm::vec3(p), point) + p.w < 0.0f) return false;
  return true;
}

}  // namespace engine
