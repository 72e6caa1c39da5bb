/*
 * Derives a capsule's world radius and straight length from its local fields and the object's
 * scale. SizeFor is the common source for the bounds, the triangles and the Bullet shape, so the
 * three agree on size. A change through a setter reports to the base class, which passes it on to
 * the simulation.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/Transform.h"
#include "engine/physics/detail/RoundShape.h"

namespace engine {
namespace {

constexpr float kMinRadius = 1e-3f;

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

// The stored value stays as it was set; the code here reads the axis through this method, so it
// can index a vector with it.
int CapsuleCollider::direction() const { return direction_ >= 0 && direction_ <= 2 ? direction_ : 1; }

void CapsuleCollider::SetDirection(int axis) {
  direction_ = axis;
  ShapeChanged();
}

// The larger scale across the axis sets the radius, and the caps are taken out of the height.
// Radius 0.5 and height 2 along Y at scale (1, 3, 2) give radius 1 and half segment 2 * 3 * 0.5 -
// 1 = 2. A height below the diameter leaves a sphere, with half segment 0.
CapsuleCollider::WorldSize CapsuleCollider::SizeFor(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const int axis = direction();
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = std::max(std::abs(radius_) * across, kMinRadius);
  return {radius, std::max(0.0f, std::abs(height_) * s[axis] * 0.5f - radius)};
}

Bounds CapsuleCollider::bounds() const {
  const WorldSize size = SizeFor(transform().lossyScale());
  glm::vec3 axis(0.0f);
  axis[direction()] = 1;
  // The box reaches as far as the centre of an end cap, plus the radius in every direction.
  const glm::vec3 tip = glm::abs(transform().rotation() * axis) * size.halfSegment;
  return Bounds{WorldCenter(), tip + glm::vec3(size.radius)};
}

void CapsuleCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  const WorldSize size = SizeFor(transform().lossyScale());
  detail::AppendRoundShape(out, WorldCenter(), transform().rotation(), size.radius, size.halfSegment, direction());
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  const WorldSize size = SizeFor(scale);
  // Bullet's capsule height is the distance between the cap centres, without the caps.
  const float straight = size.halfSegment * 2;
  switch (direction()) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(size.radius, straight);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(size.radius, straight);
    default:
      return std::make_unique<btCapsuleShape>(size.radius, straight);
  }
}

}  // namespace engine
