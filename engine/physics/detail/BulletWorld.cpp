/*
 * Sets up a Bullet world and decides which pairs of objects are tested and by whom. During Step
 * the filter vets new broadphase pairs, then the dispatcher answers the trigger pairs it can and
 * records their contacts, leaving the rest to Bullet. Both find an object's kind, owner and
 * colliders through its user pointer, so an object without one is never paired.
 */
#include "engine/physics/detail/BulletWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/BroadphaseBox.h"
#include "engine/physics/detail/PhysicsObject.h"
#include "engine/physics/detail/TriggerOverlap.h"

namespace engine::detail {

// Answers a trigger's pairs itself where TriggerOverlap can, and hands the rest to Bullet.
class TriggerDispatcher final : public btCollisionDispatcher {
 public:
  explicit TriggerDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    // Bullet takes a plain function pointer, so Near is static and gets its instance back by
    // casting the dispatcher.
    setNearCallback(&TriggerDispatcher::Near);
  }

  std::vector<TriggerContact> contacts;

 private:
  static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    if (!self.Answer(pair)) defaultNearCallback(pair, dispatcher, info);
  }

  // True means the pair is settled, touching or not; false passes it on to Bullet's own near
  // callback.
  bool Answer(const btBroadphasePair& pair) {
    if (pair.m_algorithm) return false;  // Bullet's from the start
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const PhysicsObject* infoA = InfoOf(a);
    const PhysicsObject* infoB = InfoOf(b);
    if (!infoA || !infoB || !(infoA->trigger || infoB->trigger)) return false;
    // When both are triggers, the first proxy's object takes the trigger role, so the pair is
    // listed from one side only.
    const btCollisionObject* trigger = infoA->trigger ? a : b;
    const btCollisionObject* other = trigger == a ? b : a;
    if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;  // Bullet skips it
    // Also for a pair asleep on both sides, which Bullet skips: nothing of it has moved since
    // it was last answered, so the answer is the same.
    if (!FindTriggerOverlaps(*trigger, *other, parts_)) return false;
    // An empty list is an answer too: nothing touches, and Bullet is not asked. A compound touched
    // in two parts gets two entries.
    for (int part : parts_) contacts.push_back({trigger, other, part});
    return true;
  }

  std::vector<int> parts_;
};

const PhysicsObject* InfoOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsObject*>(object->getUserPointer()) : nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const PhysicsObject* a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const PhysicsObject* b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (!a || !b || a->colliders.empty() || b->colliders.empty()) return false;
  // The null check keeps objects without an owner from counting as parts of one body.
  if (a->owner && a->owner == b->owner) return false;
  // One side that is not static is enough: a kinematic trigger meets a static solid, but a static
  // trigger does not.
  if (a->trigger || b->trigger) return a->kind != BodyKind::Static || b->kind != BodyKind::Static;
  // Solids need a dynamic side: dynamic against static passes, kinematic against static does not.
  return a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic;
}

// The Bullet world keeps plain pointers to the other parts, so they are declared before it, which
// builds them earlier and destroys them later.
BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<TriggerDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  // Kinematic triggers meet static solids on purpose; Bullet would print a warning.
  dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() | btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  // Bullet asks the filter when a pair is about to be added, not on every step, so a pair already
  // cached is not judged again if an object's kind or colliders change.
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Static objects are kept asleep and their boxes updated when they move.
  world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

btCollisionDispatcher& BulletWorld::dispatcher() { return *dispatcher_; }

const std::vector<TriggerContact>& BulletWorld::triggerContacts() const { return dispatcher_->contacts; }

void BulletWorld::Step(float fixedStep) {
  // The dispatcher only appends, so last step's contacts have to be dropped before the collision
  // pass.
  dispatcher_->contacts.clear();
  // With a maximum of 0 substeps Bullet advances by the whole time given in one step, without
  // saving up or interpolating time.
  world_->stepSimulation(fixedStep, 0, fixedStep);
}

void BulletWorld::WakeBodiesNear(const btCollisionObject& object) {
  btVector3 min;
  btVector3 max;
  // Worked out from the current shape and transform, so it is right even if the broadphase still
  // holds an older box.
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  ForEachInBox(*broadphase_, min, max, [](btCollisionObject& other) {
    // Overlapping boxes suffice, so a body that is near without touching wakes as well.
    if (!other.isStaticOrKinematicObject()) other.activate();
  });
}

}  // namespace engine::detail
