#include "engine/physics/detail/FaceSlide.h"

#include <array>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btTransform.h>

namespace engine::detail {
namespace {

// Cores closer than this may make Bullet's solver fall back to its penetration estimate,
// whose normal need not be the face's.
constexpr btScalar kCoreClearance = 0.01f;
// Room for rounding in Bullet's normal, against the grazing limit.
constexpr btScalar kNormalSlack = 1e-4f;

// The ends of the shape's core: the centre twice for a sphere.
bool CoreEnds(const btConvexShape& shape, const btTransform& pose, btVector3& a, btVector3& b) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    a = b = pose.getOrigin();
    return true;
  }
  if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  btVector3 half(0, 0, 0);
  half[capsule.getUpAxis()] = capsule.getHalfHeight();
  a = pose(-half);
  b = pose(half);
  return true;
}

}  // namespace

bool SlidesAlongBoxFace(const btConvexShape& moving, const btTransform& from, const btTransform& to,
                        const btCollisionObject& box, btScalar grazing) {
  if (box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  std::array<btVector3, 4> points;
  if (!CoreEnds(moving, from, points[0], points[1]) || !CoreEnds(moving, to, points[2], points[3])) return false;
  const btTransform& pose = box.getWorldTransform();
  for (btVector3& p : points) p = pose.invXform(p);
  const btVector3 move = pose.getBasis().transpose() * (to.getOrigin() - from.getOrigin());
  if (move.length2() <= 0) return false;
  // Bullet measures against the box's core, rounded out by its margin.
  const btVector3 core = static_cast<const btBoxShape&>(*box.getCollisionShape()).getHalfExtentsWithoutMargin();
  for (int axis = 0; axis < 3; ++axis) {
    for (btScalar side : {btScalar(-1), btScalar(1)}) {
      bool overFace = true;
      for (const btVector3& p : points) {
        if (side * p[axis] < core[axis] + kCoreClearance) overFace = false;
        for (int other = 0; other < 3; ++other)
          if (other != axis && std::abs(p[other]) > core[other]) overFace = false;
      }
      if (overFace) return side * move[axis] / move.length() > -grazing + kNormalSlack;
    }
  }
  return false;
}

}  // namespace engine::detail
