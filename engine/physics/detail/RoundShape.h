#pragma once
// Surface triangles of spheres and capsules, for colliders that hand their shape to the
// navigation mesh builder.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::detail {

// A capsule in world space: centre, rotation, radius and half the straight part along the
// rotated X, Y or Z axis (0, 1, 2); a sphere has no straight part. Wound outwards.
void AppendRoundShape(std::vector<glm::vec3>& out, const glm::vec3& center, const glm::quat& rotation, float radius,
                      float halfSegment, int axis);

}  // namespace engine::detail
