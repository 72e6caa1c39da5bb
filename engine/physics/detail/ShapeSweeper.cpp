/*
 * Sweeps a convex shape along a straight path and leaves the nearest accepted hit in the caller's
 * callback. The callback is used twice: needsCollision picks candidates from the broadphase, then
 * addSingleResult judges the hits on them. ApproachSweep supplies a rule that refuses surfaces the
 * motion does not head into.
 */
#include "engine/physics/detail/ShapeSweeper.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/detail/BroadphaseBox.h"
#include "engine/physics/detail/FaceSlide.h"

namespace engine::detail {
namespace {

// Moves that only graze a surface (or leave it) are not stopped by it.
constexpr float kGrazing = 1e-3f;

}  // namespace

// The motion must not have zero length, since it is normalized here.
ApproachSweep::ApproachSweep(const btVector3& motion)
    : ClosestConvexResultCallback(btVector3(0, 0, 0), motion), direction_(motion.normalized()) {}

btScalar ApproachSweep::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
  const btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  // The dot product is -1 head-on and 0 when sliding, so -0.0005 is refused and -0.5 is taken.
  // Returning the unchanged fraction keeps farther hits in play.
  if (normal.dot(direction_) >= -kGrazing) return m_closestHitFraction;
  return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
}

void ShapeSweeper::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                         btCollisionWorld::ConvexResultCallback& result) {
  btVector3 min;
  btVector3 max;
  btVector3 endMin;
  btVector3 endMax;
  shape.getAabb(from, min, max);
  shape.getAabb(to, endMin, endMax);
  // Joining the start and end boxes covers the whole path of a shape that does not turn on the
  // way.
  min.setMin(endMin);
  max.setMax(endMax);
  candidates_.clear();
  ForEachInBox(*world_.getBroadphase(), min, max, [&](btCollisionObject& object) {
    if (result.needsCollision(object.getBroadphaseHandle())) candidates_.push_back(&object);
  });
  for (btCollisionObject* candidate : candidates_) {
    if (result.m_closestHitFraction == 0) break;                              // nothing can come nearer
    if (SlidesAlongBoxFace(shape, from, to, *candidate, kGrazing)) continue;  // a hit it would ignore
    btCollisionWorld::objectQuerySingle(&shape, from, to, candidate, candidate->getCollisionShape(),
                                        candidate->getWorldTransform(), result, 0);
  }
}

}  // namespace engine::detail
