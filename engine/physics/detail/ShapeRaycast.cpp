/*
 * Tests a ray against one object by switching on the shape's type: boxes and spheres are solved
 * directly, a compound recurses into its children, and the rest goes to Bullet. One ShapeRayHit
 * travels through all of these as both limit and result: a test compares its answer with
 * hit.fraction and writes to the hit only when it succeeds. The same hit can therefore be passed
 * from shape to shape, or from object to object, and end up holding the nearest surface.
 */
#include "engine/physics/detail/ShapeRaycast.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::detail {
namespace {

// Slabs of the box in its own frame: the ray enters at the latest of the entries and must
// do so before the earliest exit.
bool RaycastBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                ShapeRayHit& hit) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 start = pose.invXform(from);
  // A direction is rotated but not translated. Rotation and translation keep ratios along the ray,
  // so a fraction found in the box's frame also holds in the world.
  const btVector3 path = pose.getBasis().transpose() * (to - from);
  btScalar enter = -BT_LARGE_FLOAT;
  btScalar exit = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by zero. Outside them it can never enter;
    // between them, the other axes decide.
    if (path[i] == 0) {
      if (std::abs(start[i]) > half[i]) return false;
      continue;
    }
    // With half 1, start -3 and path 4, the ray enters at (-1 + 3) / 4 = 0.5 and leaves at (1 + 3)
    // / 4 = 1.
    const btScalar in = (path[i] > 0 ? -half[i] - start[i] : half[i] - start[i]) / path[i];
    const btScalar out = (path[i] > 0 ? half[i] - start[i] : -half[i] - start[i]) / path[i];
    if (in > enter) {
      enter = in;
      axis = i;
    }
    exit = std::min(exit, out);
  }
  // Starting inside (or behind it, or a ray of no length) is no hit.
  if (axis < 0 || enter < 0 || enter > exit || enter >= hit.fraction) return false;
  btVector3 normal(0, 0, 0);
  normal[axis] = path[axis] > 0 ? -1 : 1;
  hit.fraction = enter;
  hit.normal = pose.getBasis() * normal;
  return true;
}

bool RaycastSphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from, const btVector3& to,
                   ShapeRayHit& hit) {
  const btScalar radius = sphere.getRadius();
  const btVector3 offset = from - pose.getOrigin();
  const btVector3 path = to - from;
  const btScalar a = path.length2();
  const btScalar b = offset.dot(path);
  const btScalar c = offset.length2() - radius * radius;
  // With b < 0 and c >= 0 the smaller root below cannot be negative, so t needs no check against
  // 0.
  if (c < 0 || b >= 0 || a == 0) return false;  // starts inside, or heads away
  const btScalar discriminant = b * b - a * c;
  if (discriminant < 0) return false;
  // Radius 1, start 3 before the centre, path 4 straight at it: a = 16, b = -12, c = 8, the
  // discriminant is 16 and t = (12 - 4) / 16 = 0.5.
  const btScalar t = (-b - std::sqrt(discriminant)) / a;
  if (t >= hit.fraction) return false;
  hit.fraction = t;
  hit.normal = (offset + path * t).normalized();
  return true;
}

bool RaycastWithBullet(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                       const btVector3& from, const btVector3& to, ShapeRayHit& hit) {
  btCollisionWorld::ClosestRayResultCallback nearest(from, to);
  // Starting from the fraction in hand makes Bullet drop surfaces farther away than that.
  nearest.m_closestHitFraction = hit.fraction;
  btTransform fromPose = btTransform::getIdentity();
  btTransform toPose = btTransform::getIdentity();
  fromPose.setOrigin(from);
  toPose.setOrigin(to);
  btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(&object), &shape, pose, nearest);
  if (!nearest.hasHit()) return false;
  hit.fraction = nearest.m_closestHitFraction;
  hit.normal = nearest.m_hitNormalWorld.normalized();
  return true;
}

bool RaycastShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                  const btVector3& from, const btVector3& to, ShapeRayHit& hit) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return RaycastBox(static_cast<const btBoxShape&>(shape), pose, from, to, hit);
    case SPHERE_SHAPE_PROXYTYPE:
      return RaycastSphere(static_cast<const btSphereShape&>(shape), pose, from, to, hit);
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      bool found = false;
      // No early exit: a later child may be nearer than the one already hit.
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        found |= RaycastShape(object, *compound.getChildShape(i), pose * compound.getChildTransform(i), from, to, hit);
      return found;
    }
    default:
      return RaycastWithBullet(object, shape, pose, from, to, hit);
  }
}

}  // namespace

bool RaycastObject(const btCollisionObject& object, const btVector3& from, const btVector3& to, ShapeRayHit& hit) {
  return RaycastShape(object, *object.getCollisionShape(), object.getWorldTransform(), from, to, hit);
}

}  // namespace engine::detail
