#include "engine/physics/detail/BulletWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/PhysicsObject.h"

namespace engine::detail {

const PhysicsObject* InfoOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsObject*>(object->getUserPointer()) : nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const PhysicsObject* a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const PhysicsObject* b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (!a || !b || a->colliders.empty() || b->colliders.empty()) return false;
  if (a->owner && a->owner == b->owner) return false;
  if (a->trigger || b->trigger) return a->kind != BodyKind::Static || b->kind != BodyKind::Static;
  return a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic;
}

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  // Kinematic triggers meet static solids on purpose; Bullet would print a warning.
  dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() | btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Static objects are kept asleep and their boxes updated when they move.
  world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::WakeBodiesNear(const btCollisionObject& object) {
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!other->isStaticOrKinematicObject()) other->activate();
      return true;
    }
  } waker;
  btVector3 min;
  btVector3 max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  broadphase_->aabbTest(min, max, waker);
}

}  // namespace engine::detail
