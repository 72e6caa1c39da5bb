#include "engine/physics/detail/FaceSlide.h"

#include <array>
#include <cmath>
#include <optional>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btTransform.h>

#include "engine/physics/detail/RoundedCore.h"

namespace engine::detail {
namespace {

// Cores closer than this may make Bullet's solver fall back to its penetration estimate,
// whose normal need not be the face's.
constexpr btScalar kCoreClearance = 0.01f;
// Room for rounding in Bullet's normal, against the grazing limit.
constexpr btScalar kNormalSlack = 1e-4f;

}  // namespace

bool SlidesAlongBoxFace(const btConvexShape& moving, const btTransform& from, const btTransform& to,
                        const btCollisionObject& box, btScalar grazing) {
  if (box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const std::optional<RoundedCore> start = RoundedCoreOf(moving, from);
  const std::optional<RoundedCore> end = RoundedCoreOf(moving, to);
  if (!start || !end) return false;
  std::array<btVector3, 4> points{start->a, start->b, end->a, end->b};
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
