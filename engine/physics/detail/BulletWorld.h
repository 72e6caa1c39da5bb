#pragma once
// The Bullet objects behind one physics world, and the rules for which pairs of objects are
// tested at all: nothing within one body or without colliders, no static or kinematic solid against another
// static or kinematic solid, and a trigger only against something that is not static.
//
// A trigger's pairs with spheres, boxes and capsules skip Bullet's contact generation: each
// step's collision pass lists the touching ones in triggerContacts() (see TriggerOverlap.h)
// instead of in contact manifolds. The list holds until the next step.
#include <memory>
#include <vector>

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

// A trigger touching a part of another object (-1: the object's only shape).
struct TriggerContact {
  const btCollisionObject* trigger;
  const btCollisionObject* other;
  int part;
};

class TriggerDispatcher;

class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  btCollisionDispatcher& dispatcher();
  const std::vector<TriggerContact>& triggerContacts() const;
  // Steps the world once, listing this step's trigger contacts afresh.
  void Step(float fixedStep);

  // Wakes the sleeping bodies whose boxes overlap the object's: something appeared, moved or
  // vanished there, and sleeping bodies would not notice.
  void WakeBodiesNear(const btCollisionObject& object);

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<TriggerDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  PairFilter filter_;
};

}  // namespace engine::detail
