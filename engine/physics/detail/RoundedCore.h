#pragma once
// A sphere or a capsule as its core, the point or segment its surface lies a radius around:
// how Bullet itself measures them.
#include <optional>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btTransform.h>

namespace engine::detail {

struct RoundedCore {
  btVector3 a;  // the ends of the core; the centre twice for a sphere
  btVector3 b;
  btScalar radius;
};

// None for shapes other than spheres and capsules.
inline std::optional<RoundedCore> RoundedCoreOf(const btCollisionShape& shape, const btTransform& pose) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    return RoundedCore{pose.getOrigin(), pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
  if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  btVector3 half(0, 0, 0);
  half[capsule.getUpAxis()] = capsule.getHalfHeight();
  return RoundedCore{pose(-half), pose(half), capsule.getRadius()};
}

}  // namespace engine::detail
