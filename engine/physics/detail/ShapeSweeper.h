#pragma once
// Sweeps a convex shape through the world for a body's move and for sphere casts: Bullet's
// convex sweep against each object whose broadphase box meets the swept box, skipping the
// objects the shape only slides along (FaceSlide.h). ApproachSweep is the hit rule both use:
// the nearest surface the shape heads into, not one it moves along or away from.
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

class btConvexShape;
class btTransform;

namespace engine::detail {

// The nearest surface a shape meets when swept along `motion`, ignoring surfaces it moves
// along or away from (those it starts against, say).
class ApproachSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  explicit ApproachSweep(const btVector3& motion);

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

 private:
  btVector3 direction_;
};

class ShapeSweeper {
 public:
  explicit ShapeSweeper(btCollisionWorld& world) : world_(world) {}

  // The result's needsCollision picks the candidates; its hit rule decides what is met.
  void Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
             btCollisionWorld::ConvexResultCallback& result);

 private:
  btCollisionWorld& world_;
  std::vector<btCollisionObject*> candidates_;
};

}  // namespace engine::detail
