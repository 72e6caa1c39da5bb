#pragma once
// The Bullet objects behind one physics world, and the rules for which pairs of objects are
// tested at all: nothing within one body or without colliders, no static or kinematic solid against another
// static or kinematic solid, and a trigger only against something that is not static.
#include <memory>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btVector3;

namespace engine::detail {

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  btCollisionDispatcher& dispatcher() { return *dispatcher_; }

  // Wakes the sleeping bodies whose boxes overlap the object's: something appeared, moved or
  // vanished there, and sleeping bodies would not notice.
  void WakeBodiesNear(const btCollisionObject& object);

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  PairFilter filter_;
};

}  // namespace engine::detail
