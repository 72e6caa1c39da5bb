/*
 * Derives a sphere's scaled radius in one place, RadiusFor, and uses it for the bounds, the
 * triangles and the Bullet shape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Transform.h"
#include "engine/physics/detail/RoundShape.h"

namespace engine {
namespace {

// Applied only to the Bullet shape, so a zero radius or scale still yields a tiny sphere there,
// while worldRadius() and bounds() report zero.
constexpr float kMinSphereRadius = 1e-3f;

}  // namespace

void SphereCollider::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

// The largest axis of the scale scales the radius.
float SphereCollider::RadiusFor(const glm::vec3& scale) const {
  // Absolute values keep a mirrored scale from shrinking the result: radius 0.5 at scale (1, -3,
  // 2) gives 1.5.
  const glm::vec3 s = glm::abs(scale);
  return std::abs(radius_) * std::max({s.x, s.y, s.z});
}

float SphereCollider::worldRadius() const { return RadiusFor(transform().lossyScale()); }

Bounds SphereCollider::bounds() const { return Bounds{WorldCenter(), glm::vec3(worldRadius())}; }

void SphereCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  detail::AppendRoundShape(out, WorldCenter(), transform().rotation(), worldRadius(), 0, 1);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  return std::make_unique<btSphereShape>(std::max(RadiusFor(scale), kMinSphereRadius));
}

}  // namespace engine
