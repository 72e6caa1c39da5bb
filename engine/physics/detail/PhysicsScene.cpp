#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Assert.h"
#include "engine/core/FlagScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/BodyObject.h"
#include "engine/physics/detail/BroadphaseBox.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/CarVehicle.h"
#include "engine/physics/detail/ColliderObject.h"
#include "engine/physics/detail/FaceSlide.h"
#include "engine/physics/detail/SurfaceSettings.h"

namespace engine::detail {
namespace {

// A body moved by MovePosition stops this far short of a wall, so that the next move does
// not start inside it.
constexpr float kSkin = 0.005f;
// Moves that only graze a surface (or leave it) are not stopped by it.
constexpr float kGrazing = 1e-3f;
constexpr int kSlideIterations = 3;

btTransform ColliderPose(const Collider& collider) {
  const Transform& t = collider.transform();
  return ToBullet(t.TransformPoint(collider.center()), t.rotation());
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Records know their place in the scene's list; the last one fills the gap, so removal
// takes constant time. The record is handed back.
template <class Record>
std::unique_ptr<Record> RemoveRecord(std::vector<std::unique_ptr<Record>>& list, const Record& record) {
  const std::size_t index = record.index;
  std::swap(list[index], list.back());
  list[index]->index = index;
  std::unique_ptr<Record> removed = std::move(list.back());
  list.pop_back();
  return removed;
}

// The collider behind a ray or sweep hit on an object (compounds report the child index as
// the triangle index).
Collider* HitCollider(const PhysicsObject& info, const btCollisionWorld::LocalShapeInfo* shape) {
  return info.ColliderAt(shape ? shape->m_triangleIndex : -1);
}

bool Selected(const Collider* collider, LayerMask mask) {
  return collider && mask.Contains(collider->gameObject().layer);
}

bool AnySelected(const PhysicsObject* info, LayerMask mask, bool hitTriggers) {
  if (!info || (info->trigger && !hitTriggers)) return false;
  return std::any_of(info->colliders.begin(), info->colliders.end(),
                     [mask](const Collider* c) { return Selected(c, mask); });
}

// The nearest surface a shape meets when swept along `motion`, ignoring surfaces it moves
// along or away from (those it starts against, say).
class ApproachSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  explicit ApproachSweep(const btVector3& motion)
      : ClosestConvexResultCallback(btVector3(0, 0, 0), motion), direction_(motion.normalized()) {}

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(direction_) >= -kGrazing) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  btVector3 direction_;
};

// A body's own move: everything solid but the body itself.
class MoveSweep final : public ApproachSweep {
 public:
  MoveSweep(const Rigidbody& self, const btVector3& motion) : ApproachSweep(motion), self_(self) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsObject* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return info && !info->trigger && info->owner != &self_ && !info->colliders.empty();
  }

 private:
  const Rigidbody& self_;
};

// A query's sweep: the colliders on the mask's layers, triggers if asked for.
class QuerySweep final : public ApproachSweep {
 public:
  QuerySweep(const btVector3& motion, LayerMask mask, bool triggers)
      : ApproachSweep(motion), mask_(mask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnySelected(InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    Collider* c = HitCollider(*InfoOf(result.m_hitCollisionObject), result.m_localShapeInfo);
    if (!Selected(c, mask_)) return m_closestHitFraction;
    const btScalar before = m_closestHitFraction;
    const btScalar fraction = ApproachSweep::addSingleResult(result, normalInWorldSpace);
    if (m_closestHitFraction < before) collider = c;
    return fraction;
  }

  Collider* collider = nullptr;

 private:
  LayerMask mask_;
  bool triggers_;
};

}  // namespace

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;

PhysicsScene::PhysicsScene(float fixedStep) : fixedStep_(fixedStep) {
  bullet_.world().setGravity(ToBullet(gravity_));
}

PhysicsScene::~PhysicsScene() {
  for (auto& body : bodies_) {
    TakeOutOfWorld(*body);
    poses_.Unwatch(body->rigidbody->transform());
    body->rigidbody->record_ = nullptr;
  }
  for (auto& record : colliders_) {
    if (record->object) RemoveFromWorld(*record->object);
    poses_.Unwatch(record->collider->transform());
    record->collider->record_ = nullptr;
  }
}

void PhysicsScene::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  bullet_.world().setGravity(ToBullet(gravity));
  for (auto& body : bodies_)
    if (body->object) body->object->ApplySettings(*body->rigidbody, gravity_, fixedStep_);
}

// --- membership -------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& collider) {
  if (collider.record_) return;
  auto record = std::make_unique<ColliderRecord>();
  record->scene = this;
  record->collider = &collider;
  record->serial = nextSerial_++;
  record->index = colliders_.size();
  collider.record_ = record.get();
  colliders_.push_back(std::move(record));
  MarkPending(*collider.record_);
  poses_.Watch(collider.transform());
}

void PhysicsScene::RemoveCollider(Collider& collider) {
  ColliderRecord* record = collider.record_;
  if (!record) return;
  Unplace(*record);
  if (record->pending) EraseValue(pending_, record);
  triggers_.Drop(record->serial);
  contacts_.Drop(record->serial);
  collider.record_ = nullptr;
  std::unique_ptr<ColliderRecord> removed = RemoveRecord(colliders_, *record);
  if (sendingNotices_) {
    removed->collider = nullptr;  // the notices in hand see it as gone
    retired_.push_back(std::move(removed));
  }
}

void PhysicsScene::ColliderChanged(Collider& collider) {
  if (!collider.record_) return;
  Unplace(*collider.record_);
  MarkPending(*collider.record_);
}

void PhysicsScene::AddBody(Rigidbody& rigidbody) {
  if (rigidbody.record_) return;
  auto record = std::make_unique<BodyRecord>();
  record->scene = this;
  record->rigidbody = &rigidbody;
  record->index = bodies_.size();
  for (const Transform* t = rigidbody.transform().parent(); t; t = t->parent()) ++record->depth;
  rigidbody.record_ = record.get();
  bodies_.push_back(std::move(record));
  bodyOrderStale_ = true;
  poses_.Watch(rigidbody.transform());
  // Its colliders were static or parts of an outer body until now.
  std::vector<ColliderRecord*> records;
  for (Collider* c : rigidbody.gameObject().GetComponentsInChildren<Collider>())
    if (c->record_) records.push_back(c->record_);
  ReplaceAll(std::move(records));
}

void PhysicsScene::RemoveBody(Rigidbody& rigidbody) {
  BodyRecord* body = rigidbody.record_;
  if (!body) return;
  KeepVelocity(*body);
  std::vector<ColliderRecord*> records = body->parts;
  records.insert(records.end(), body->triggers.begin(), body->triggers.end());
  TakeOutOfWorld(*body);
  ReplaceAll(std::move(records));
  rigidbody.record_ = nullptr;
  RemoveRecord(bodies_, *body);
  bodyOrderStale_ = true;
}

void PhysicsScene::ReplaceAll(std::vector<ColliderRecord*> records) {
  for (ColliderRecord* record : records) {
    Unplace(*record);
    MarkPending(*record);
  }
}

void PhysicsScene::RebuildBody(Rigidbody& rigidbody) {
  if (rigidbody.record_) rigidbody.record_->dirty = true;
}

void PhysicsScene::ApplyBodySettings(Rigidbody& rigidbody) {
  if (rigidbody.record_ && rigidbody.record_->object)
    rigidbody.record_->object->ApplySettings(rigidbody, gravity_, fixedStep_);
}

void PhysicsScene::WheelsChanged(WheelCollider& wheel) {
  if (Rigidbody* rigidbody = wheel.attachedRigidbody()) RebuildBody(*rigidbody);
}

void PhysicsScene::MarkPending(ColliderRecord& record) {
  if (record.pending) return;
  record.pending = true;
  pending_.push_back(&record);
}

void PhysicsScene::Place(ColliderRecord& record) {
  Collider& collider = *record.collider;
  const Transform& t = collider.transform();
  record.scale = t.lossyScale();
  record.poseVersion = t.poseVersion();
  record.movedFor = collections_ + 1;
  Rigidbody* rigidbody = collider.attachedRigidbody();
  if (rigidbody && !rigidbody->record_) return;  // its body is switched off
  if (rigidbody && !collider.isTrigger()) {
    record.body = rigidbody->record_;
    record.body->parts.push_back(&record);
    record.body->dirty = true;
    record.placed = true;
    return;
  }
  std::unique_ptr<btCollisionShape> shape = collider.CreateShape(record.scale);
  if (!shape) return;
  const BodyKind kind = rigidbody ? BodyKind::Kinematic : BodyKind::Static;
  record.object = std::make_unique<ColliderObject>(collider, kind, rigidbody, std::move(shape));
  record.object->object().setWorldTransform(ColliderPose(collider));
  if (rigidbody) {
    record.body = rigidbody->record_;
    record.body->triggers.push_back(&record);
    record.offset = ToBullet(rigidbody->transform().position(), rigidbody->transform().rotation()).inverse() *
                    ColliderPose(collider);
  }
  AddToWorld(*record.object);
  record.placed = true;
}

void PhysicsScene::Unplace(ColliderRecord& record) {
  if (!record.placed) return;
  if (BodyRecord* body = record.body) {
    if (record.object) {
      EraseValue(body->triggers, &record);
    } else {
      EraseValue(body->parts, &record);
      body->dirty = true;
    }
  }
  if (record.object) {
    RemoveFromWorld(*record.object);
    record.object.reset();
  }
  record.body = nullptr;
  record.part = -1;
  record.placed = false;
}

void PhysicsScene::AddToWorld(ColliderObject& object) {
  bullet_.world().addCollisionObject(&object.object());
  bullet_.WakeBodiesNear(object.object());
}

void PhysicsScene::RemoveFromWorld(ColliderObject& object) {
  bullet_.WakeBodiesNear(object.object());
  bullet_.world().removeCollisionObject(&object.object());
}

void PhysicsScene::KeepVelocity(BodyRecord& body) {
  if (!body.object) return;
  const btRigidBody& b = body.object->body();
  body.rigidbody->velocity_ = ToGlm(b.getLinearVelocity());
  body.rigidbody->angularVelocity_ = ToGlm(b.getAngularVelocity());
}

void PhysicsScene::TakeOutOfWorld(BodyRecord& body) {
  body.vehicle.reset();
  if (!body.object) return;
  bullet_.WakeBodiesNear(body.object->body());
  bullet_.world().removeRigidBody(&body.object->body());
  body.object.reset();
  for (ColliderRecord* part : body.parts) part->part = -1;
}

void PhysicsScene::Rebuild(BodyRecord& body) {
  Rigidbody& rigidbody = *body.rigidbody;
  KeepVelocity(body);
  TakeOutOfWorld(body);

  std::vector<BodyObject::Part> parts;
  for (ColliderRecord* record : body.parts) parts.push_back({record->collider, record->collider->CreateShape(record->scale)});
  body.object = std::make_unique<BodyObject>(rigidbody, std::move(parts));
  const std::vector<Collider*>& placed = body.object->info().colliders;
  for (ColliderRecord* record : body.parts) {
    auto it = std::find(placed.begin(), placed.end(), record->collider);
    record->part = it == placed.end() ? -1 : static_cast<int>(it - placed.begin());
  }
  body.object->ApplySettings(rigidbody, gravity_, fixedStep_);
  btRigidBody& b = body.object->body();
  bullet_.world().addRigidBody(&b);
  if (!body.object->kinematic()) {
    b.setLinearVelocity(ToBullet(rigidbody.velocity_));
    b.setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
  }

  std::vector<WheelCollider*> wheels;
  for (WheelCollider* wheel : rigidbody.gameObject().GetComponentsInChildren<WheelCollider>())
    if (wheel->enabled() && wheel->attachedRigidbody() == &rigidbody) wheels.push_back(wheel);
  if (!wheels.empty()) body.vehicle = std::make_unique<CarVehicle>(bullet_.world(), b, rigidbody.transform(), wheels);
  RecordPoses(body);
  FollowBody(body);
  body.dirty = false;
}

// --- stepping -----------------------------------------------------------------------------

void PhysicsScene::Flush() {
  // Placing may rebuild bodies, whose colliders may move: run until settled.
  while (!pending_.empty()) {
    std::vector<ColliderRecord*> pending;
    pending.swap(pending_);
    for (ColliderRecord* record : pending) {
      record->pending = false;
      Place(*record);
    }
  }
  for (auto& body : bodies_)
    if (body->dirty) Rebuild(*body);
  SyncMovedTransforms();
}

bool PhysicsScene::TakeMove(ColliderRecord& record) {
  const Transform& t = record.collider->transform();
  const unsigned long long pose = t.poseVersion();
  if (pose == record.poseVersion) return false;
  record.poseVersion = pose;
  if (t.lossyScale() != record.scale) {
    Unplace(record);
    MarkPending(record);
    return false;
  }
  return true;
}

template <class OnMove>
void PhysicsScene::TakeMoves(std::vector<ColliderRecord*>& records, OnMove&& onMove) {
  // By index: a record whose scale changed leaves the list, and the next takes its place.
  for (std::size_t i = 0; i < records.size();) {
    ColliderRecord* record = records[i];
    const bool moved = TakeMove(*record);
    if (i < records.size() && records[i] == record) {
      if (moved) onMove(*record);
      ++i;
    }
  }
}

void PhysicsScene::TakeMovedTransforms() {
  poses_.TakeMoved([this](const Transform& t) {
    bool followed = false;
    for (const auto& component : t.gameObject().components()) {
      if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get())) {
        if (BodyRecord* body = rigidbody->record_; body && body->scene == this) {
          MarkMoved(*body);
          followed = true;
        }
      } else if (auto* collider = dynamic_cast<Collider*>(component.get())) {
        if (ColliderRecord* record = collider->record_; record && record->scene == this) {
          if (record->body)
            MarkMoved(*record->body);
          else
            movedColliders_.push_back(record);
          followed = true;
        }
      }
    }
    // Its colliders and body have left since it was watched.
    if (!followed) poses_.Unwatch(t);
  });
  // In the order of the lists, as when every record was looked at: Bullet's broadphase
  // then sees its boxes updated in the same order.
  const auto byIndex = [](const auto* a, const auto* b) { return a->index < b->index; };
  std::sort(movedBodies_.begin(), movedBodies_.end(), byIndex);
  std::sort(movedColliders_.begin(), movedColliders_.end(), byIndex);
  movedColliders_.erase(std::unique(movedColliders_.begin(), movedColliders_.end()), movedColliders_.end());
}

void PhysicsScene::MarkMoved(BodyRecord& body) {
  if (body.moveDue) return;
  body.moveDue = true;
  movedBodies_.push_back(&body);
}

void PhysicsScene::SyncMovedTransforms() {
  TakeMovedTransforms();
  for (BodyRecord* body : movedBodies_) {
    body->moveDue = false;
    if (!body->object) continue;
    const Transform& t = body->rigidbody->transform();
    if (const unsigned long long pose = t.poseVersion(); pose != body->poseVersion) {
      body->poseVersion = pose;
      body->object->Teleport(t.position(), t.rotation());
      bullet_.world().updateSingleAabb(&body->object->body());
    }
    TakeMoves(body->parts, [&body](ColliderRecord& part) {
      if (part.part >= 0) body->object->UpdatePartPose(part.part);
    });
    TakeMoves(body->triggers, [&t](ColliderRecord& trigger) {
      trigger.offset = ToBullet(t.position(), t.rotation()).inverse() * ColliderPose(*trigger.collider);
    });
    FollowBody(*body);
  }
  movedBodies_.clear();
  for (ColliderRecord* record : movedColliders_) {
    if (!record->object || record->body || !TakeMove(*record)) continue;
    btCollisionObject& object = record->object->object();
    object.setWorldTransform(ColliderPose(*record->collider));
    bullet_.world().updateSingleAabb(&object);
    bullet_.WakeBodiesNear(object);
    record->movedFor = collections_ + 1;
  }
  movedColliders_.clear();
  // Scale changes above were re-queued.
  if (!pending_.empty()) Flush();
}

void PhysicsScene::FollowBody(BodyRecord& body) {
  if (!body.object) return;
  const btTransform& pose = body.object->body().getWorldTransform();
  for (ColliderRecord* trigger : body.triggers) {
    btCollisionObject& object = trigger->object->object();
    object.setWorldTransform(pose * trigger->offset);
    bullet_.world().updateSingleAabb(&object);
  }
}

void PhysicsScene::Step(float fixedStep) {
  fixedStep_ = fixedStep;
  Flush();
  ApplyInputs(fixedStep);
  bullet_.Step(fixedStep);
  WriteBack();

  CollectPairs();
  {
    const FlagScope sending(sendingNotices_);
    SendTriggerNotices(triggers_.entered(), kHookTriggerEnter, &Component::OnTriggerEnter);
    SendTriggerNotices(triggers_.stayed(), kHookTriggerStay, &Component::OnTriggerStay);
    SendTriggerNotices(triggers_.exited(), kHookTriggerExit, &Component::OnTriggerExit);
    SendCollisionNotices(contacts_.entered());
  }
  retired_.clear();
}

void PhysicsScene::ApplyInputs(float fixedStep) {
  for (auto& body : bodies_) {
    if (!body->object) continue;
    Rigidbody& rigidbody = *body->rigidbody;
    btRigidBody& b = body->object->body();
    const std::optional<glm::vec3> position = std::exchange(rigidbody.movePosition_, std::nullopt);
    const std::optional<glm::quat> rotation = std::exchange(rigidbody.moveRotation_, std::nullopt);
    const glm::vec3 force = std::exchange(rigidbody.force_, glm::vec3(0.0f));
    const glm::vec3 velocityChange = std::exchange(rigidbody.velocityChange_, glm::vec3(0.0f));
    if (body->object->kinematic()) {
      // Bullet derives the kinematic body's velocity from this move, so it pushes what it meets.
      if (position || rotation) {
        btTransform target = b.getWorldTransform();
        if (position) target.setOrigin(ToBullet(*position));
        if (rotation) target.setRotation(ToBullet(glm::normalize(*rotation)));
        b.setWorldTransform(target);
        body->moved = true;
      }
    } else {
      if (force != glm::vec3(0.0f)) b.applyCentralForce(ToBullet(force));
      if (velocityChange != glm::vec3(0.0f))
        b.setLinearVelocity(b.getLinearVelocity() + ToBullet(velocityChange) * b.getLinearFactor());
      if (position || rotation) MoveDynamic(*body, position, rotation);
      if (force != glm::vec3(0.0f) || velocityChange != glm::vec3(0.0f) || position || rotation) b.activate(true);
    }
    FollowBody(*body);
    if (body->vehicle) body->vehicle->Update(fixedStep);
    body->velocityBeforeStep = ToGlm(b.getLinearVelocity());
    body->asleepBeforeStep = !b.isActive();
  }
}

void PhysicsScene::MoveDynamic(BodyRecord& body, const std::optional<glm::vec3>& position,
                               const std::optional<glm::quat>& rotation) {
  btRigidBody& b = body.object->body();
  btTransform pose = b.getWorldTransform();
  if (rotation) pose.setRotation(ToBullet(glm::normalize(*rotation)));
  btVector3 remaining = position ? ToBullet(*position) - pose.getOrigin() : btVector3(0, 0, 0);
  const auto& compound = static_cast<const btCompoundShape&>(*b.getCollisionShape());
  // Sweep the body's shape along the move; at a wall, slide along it with what is left.
  for (int i = 0; i < kSlideIterations && remaining.length2() > 1e-12f; ++i) {
    float nearest = 1.0f;
    btVector3 normal(0, 0, 0);
    for (int c = 0; c < compound.getNumChildShapes(); ++c) {
      const btCollisionShape* shape = compound.getChildShape(c);
      if (!shape->isConvex()) continue;
      const btTransform from = pose * compound.getChildTransform(c);
      btTransform to = from;
      to.setOrigin(from.getOrigin() + remaining);
      MoveSweep sweep(*body.rigidbody, remaining);
      Sweep(static_cast<const btConvexShape&>(*shape), from, to, sweep);
      if (sweep.hasHit() && sweep.m_closestHitFraction < nearest) {
        nearest = sweep.m_closestHitFraction;
        normal = sweep.m_hitNormalWorld;
      }
    }
    if (nearest >= 1.0f) {
      pose.setOrigin(pose.getOrigin() + remaining);
      break;
    }
    const float length = remaining.length();
    const float travelled = std::max(0.0f, nearest - kSkin / length);
    pose.setOrigin(pose.getOrigin() + remaining * travelled);
    remaining *= 1.0f - travelled;
    remaining -= normal * remaining.dot(normal);
  }
  b.setWorldTransform(pose);
  b.setInterpolationWorldTransform(pose);
}

void PhysicsScene::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                         btCollisionWorld::ConvexResultCallback& result) {
  btVector3 min;
  btVector3 max;
  btVector3 endMin;
  btVector3 endMax;
  shape.getAabb(from, min, max);
  shape.getAabb(to, endMin, endMax);
  min.setMin(endMin);
  max.setMax(endMax);
  sweepCandidates_.clear();
  ForEachInBox(*bullet_.world().getBroadphase(), min, max, [&](btCollisionObject& object) {
    if (result.needsCollision(object.getBroadphaseHandle())) sweepCandidates_.push_back(&object);
  });
  for (btCollisionObject* candidate : sweepCandidates_) {
    if (result.m_closestHitFraction == 0) break;  // nothing can come nearer
    if (SlidesAlongBoxFace(shape, from, to, *candidate, kGrazing)) continue;  // a hit it would ignore
    btCollisionWorld::objectQuerySingle(&shape, from, to, candidate, candidate->getCollisionShape(),
                                        candidate->getWorldTransform(), result, 0);
  }
}

const std::vector<BodyRecord*>& PhysicsScene::BodiesParentsFirst() {
  if (bodyOrderStale_) {
    bodiesParentsFirst_.clear();
    for (auto& body : bodies_) bodiesParentsFirst_.push_back(body.get());
    std::stable_sort(bodiesParentsFirst_.begin(), bodiesParentsFirst_.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    bodyOrderStale_ = false;
  }
  return bodiesParentsFirst_;
}

void PhysicsScene::WriteBack() {
  for (BodyRecord* body : BodiesParentsFirst()) {
    if (!body->object) continue;
    const btRigidBody& b = body->object->body();
    const bool moved = body->object->kinematic() ? std::exchange(body->moved, false) : b.isActive();
    if (!moved) continue;
    body->rigidbody->transform().SetPositionAndRotation(body->object->position(), body->object->rotation());
    RecordPoses(*body);
    FollowBody(*body);
  }
}

void PhysicsScene::RecordPoses(BodyRecord& body) {
  body.poseVersion = body.rigidbody->transform().poseVersion();
  for (ColliderRecord* part : body.parts) part->poseVersion = part->collider->transform().poseVersion();
  for (ColliderRecord* trigger : body.triggers) trigger->poseVersion = trigger->collider->transform().poseVersion();
}

// --- notices ------------------------------------------------------------------------------

bool PhysicsScene::Resting(const btCollisionObject& object) const {
  const PhysicsObject* info = InfoOf(&object);
  if (!info) return false;
  switch (info->kind) {
    case BodyKind::Dynamic: {
      const BodyRecord* body = info->owner ? info->owner->record_ : nullptr;
      return body && body->asleepBeforeStep && !object.isActive();
    }
    case BodyKind::Static: {
      ENGINE_ASSERT(info->colliders.size() == 1, "a static object stands for one collider");
      const ColliderRecord* record = info->colliders.empty() ? nullptr : info->colliders.front()->record_;
      return record && record->movedFor <= collections_;
    }
    case BodyKind::Kinematic:
      return false;
  }
  return false;
}

bool PhysicsScene::Resting(const ColliderRecord& record) const {
  if (!record.placed) return false;
  if (record.object) return Resting(record.object->object());
  return record.body && record.body->object && Resting(record.body->object->body());
}

void PhysicsScene::CollectPairs() {
  triggers_.Begin();
  contacts_.Begin();
  contactDetails_.clear();
  sightings_ = 0;
  auto bothResting = [this](const TrackedPair& pair) { return Resting(*pair.a) && Resting(*pair.b); };
  triggers_.CarryOver(bothResting);
  contacts_.CarryOver(bothResting);

  btCollisionDispatcher& dispatcher = bullet_.dispatcher();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    if (manifold.getNumContacts() == 0) continue;
    if (Resting(*manifold.getBody0()) && Resting(*manifold.getBody1())) continue;  // carried over above
    CollectManifold(manifold);
  }
  for (const TriggerContact& contact : bullet_.triggerContacts()) {
    if (Resting(*contact.trigger) && Resting(*contact.other)) continue;  // carried over above
    CollectTriggerContact(contact);
  }
  triggers_.Finish();
  contacts_.Finish();
  ++collections_;
}

void PhysicsScene::CollectManifold(const btPersistentManifold& manifold) {
  const PhysicsObject* info0 = InfoOf(manifold.getBody0());
  const PhysicsObject* info1 = InfoOf(manifold.getBody1());
  if (!info0 || !info1) return;
  const bool trigger = info0->trigger || info1->trigger;
  PairTracker& tracker = trigger ? triggers_ : contacts_;
  // A pair of single colliders gives one pair however many points touch; a compound may
  // give several, each once.
  const bool single = info0->colliders.size() == 1 && info1->colliders.size() == 1;
  const std::size_t firstOfManifold = tracker.freshCount();
  std::size_t seenHere = 0;
  for (int p = 0; p < manifold.getNumContacts(); ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    if (point.getDistance() > kTouchDistance) continue;
    Collider* c0 = info0->ColliderAt(point.m_index0);
    Collider* c1 = info1->ColliderAt(point.m_index1);
    if (!c0 || !c1 || !c0->record_ || !c1->record_) continue;
    const bool inOrder = c0->record_->serial < c1->record_->serial;
    ColliderRecord* a = inOrder ? c0->record_ : c1->record_;
    ColliderRecord* b = inOrder ? c1->record_ : c0->record_;
    if (!single && seenHere > 0 && tracker.SeenSince(firstOfManifold, a->serial, b->serial)) continue;
    TrackedPair pair{a->serial, b->serial, a, b, sightings_++, 0};
    if (!trigger) {
      // Bullet's normal points from body 1 towards body 0.
      const btVector3 normal = inOrder ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
      pair.detail = static_cast<std::uint32_t>(contactDetails_.size());
      contactDetails_.push_back({ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                                 ToGlm(normal), a->body ? a->body->velocityBeforeStep : glm::vec3(0.0f),
                                 b->body ? b->body->velocityBeforeStep : glm::vec3(0.0f)});
    }
    tracker.Add(pair);
    ++seenHere;
    if (single) return;
  }
}

void PhysicsScene::CollectTriggerContact(const TriggerContact& contact) {
  Collider* trigger = InfoOf(contact.trigger)->ColliderAt(-1);
  Collider* other = InfoOf(contact.other)->ColliderAt(contact.part);
  if (!trigger || !other || !trigger->record_ || !other->record_) return;
  const bool inOrder = trigger->record_->serial < other->record_->serial;
  ColliderRecord* a = inOrder ? trigger->record_ : other->record_;
  ColliderRecord* b = inOrder ? other->record_ : trigger->record_;
  triggers_.Add({a->serial, b->serial, a, b, sightings_++, 0});
}

bool PhysicsScene::IsCurrent(const TrackedPair& pair) {
  return pair.a->collider && pair.a->placed && pair.b->collider && pair.b->placed;
}

Rigidbody* PhysicsScene::BodyOf(const Collider& collider) {
  const ColliderRecord* record = collider.record_;
  return record && record->body ? record->body->rigidbody : nullptr;
}

template <class Fn>
bool PhysicsScene::ForEachReceiver(const TrackedPair& pair, const Collider& self, FrameHooks hook, Fn&& fn) {
  // By index and up to the count at the start: a receiver may add components, which are
  // not called this time. Components are only freed at the end of the frame.
  auto callOn = [&](const GameObject& object) {
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = object.components()[i].get();
      if (!c->Overrides(hook)) continue;
      if (!IsCurrent(pair)) return false;
      fn(*c);
    }
    return true;
  };
  const GameObject& own = self.gameObject();
  const Rigidbody* rigidbody = BodyOf(self);
  const GameObject* bodyObject = rigidbody && &rigidbody->gameObject() != &own ? &rigidbody->gameObject() : nullptr;
  if (!callOn(own)) return false;
  if (bodyObject && IsCurrent(pair) && !callOn(*bodyObject)) return false;
  return IsCurrent(pair);
}

void PhysicsScene::SendTriggerNotices(const std::vector<TrackedPair>& pairs, FrameHooks hook,
                                      void (Component::*notice)(Collider&)) {
  for (const TrackedPair& pair : pairs) {
    for (int side = 0; side < 2; ++side) {
      if (!IsCurrent(pair)) break;
      Collider& self = *(side == 0 ? pair.a : pair.b)->collider;
      Collider& other = *(side == 0 ? pair.b : pair.a)->collider;
      if (!ForEachReceiver(pair, self, hook, [&](Component& c) { (c.*notice)(other); })) break;
    }
  }
}

void PhysicsScene::SendCollisionNotices(const std::vector<TrackedPair>& pairs) {
  auto seenFrom = [](Collider& other, const glm::vec3& point, const glm::vec3& normal, const glm::vec3& relative) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = BodyOf(other);
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
    collision.point = point;
    collision.normal = normal;
    collision.relativeVelocity = relative;
    return collision;
  };
  for (const TrackedPair& pair : pairs) {
    ENGINE_ASSERT(pair.detail < contactDetails_.size(), "a new contact was seen this step");
    const ContactDetail& d = contactDetails_[pair.detail];
    for (int side = 0; side < 2; ++side) {
      if (!IsCurrent(pair)) break;
      Collider& self = *(side == 0 ? pair.a : pair.b)->collider;
      Collider& other = *(side == 0 ? pair.b : pair.a)->collider;
      const Collision collision = side == 0 ? seenFrom(other, d.point, d.normalOnB, d.velocityB - d.velocityA)
                                            : seenFrom(other, d.point, -d.normalOnB, d.velocityA - d.velocityB);
      if (!ForEachReceiver(pair, self, kHookCollisionEnter, [&](Component& c) { c.OnCollisionEnter(collision); }))
        break;
    }
  }
}

// --- queries ------------------------------------------------------------------------------

bool PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                           bool hitTriggers, RaycastHit& hit) {
  const float length = glm::length(direction);
  if (!(length > 0) || !(maxDistance > 0)) return false;
  Flush();
  const float reach = std::min(maxDistance, Physics::kMaxQueryDistance);
  const glm::vec3 unit = direction / length;
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * reach);

  struct Ray final : btCollisionWorld::ClosestRayResultCallback {
    Ray(const btVector3& a, const btVector3& b, LayerMask m, bool t) : ClosestRayResultCallback(a, b), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return AnySelected(InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      Collider* c = HitCollider(*InfoOf(result.m_collisionObject), result.m_localShapeInfo);
      // A ray that starts inside a shape does not hit it from within.
      if (!Selected(c, mask) || result.m_hitFraction <= 0) return m_closestHitFraction;
      collider = c;
      return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    LayerMask mask;
    bool triggers;
    Collider* collider = nullptr;
  } ray(from, to, mask, hitTriggers);
  bullet_.world().rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.collider) return false;
  FillHit(hit, ray.m_hitPointWorld, ray.m_hitNormalWorld, ray.m_closestHitFraction * reach, *ray.collider);
  return true;
}

void PhysicsScene::FillHit(RaycastHit& hit, const btVector3& point, const btVector3& normal, float distance,
                           Collider& collider) {
  hit.point = ToGlm(point);
  hit.normal = glm::normalize(ToGlm(normal));
  hit.distance = distance;
  hit.collider = &collider;
  hit.rigidbody = BodyOf(collider);
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &collider.transform();
}

bool PhysicsScene::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              LayerMask mask, bool hitTriggers, RaycastHit& hit) {
  const float length = glm::length(direction);
  if (!(length > 0) || !(maxDistance > 0) || !(radius > 0)) return false;
  Flush();
  const float reach = std::min(maxDistance, Physics::kMaxQueryDistance);
  const glm::vec3 unit = direction / length;
  const btTransform from = ToBullet(origin, glm::quat(1, 0, 0, 0));
  const btTransform to = ToBullet(origin + unit * reach, glm::quat(1, 0, 0, 0));
  const btSphereShape sphere(radius);
  QuerySweep sweep(to.getOrigin() - from.getOrigin(), mask, hitTriggers);
  Sweep(sphere, from, to, sweep);
  if (!sweep.hasHit() || !sweep.collider) return false;
  FillHit(hit, sweep.m_hitPointWorld, sweep.m_hitNormalWorld, sweep.m_closestHitFraction * reach, *sweep.collider);
  return true;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                   bool hitTriggers) {
  std::vector<Collider*> found;
  if (!(radius >= 0)) return found;
  Flush();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(center, glm::quat(1, 0, 0, 0)));

  struct Overlap final : btCollisionWorld::ContactResultCallback {
    Overlap(LayerMask m, bool t, std::vector<Collider*>& out) : mask(m), triggers(t), found(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return AnySelected(InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int index0,
                             const btCollisionObjectWrapper* second, int, int index1) override {
      if (point.getDistance() > 0) return 0;
      // The probe may be either side of the pair.
      const bool probeFirst = first->getCollisionObject()->getUserPointer() == nullptr;
      const btCollisionObjectWrapper* wrapper = probeFirst ? second : first;
      const int childIndex = probeFirst ? index1 : index0;
      Collider* c = InfoOf(wrapper->getCollisionObject())->ColliderAt(childIndex);
      if (Selected(c, mask) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
      return 0;
    }
    LayerMask mask;
    bool triggers;
    std::vector<Collider*>& found;
  } overlap(mask, hitTriggers, found);
  bullet_.world().contactTest(&probe, overlap);
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->record_->serial < b->record_->serial; });
  return found;
}

}  // namespace engine::detail
