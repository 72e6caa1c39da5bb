/*
 * Keeps Bullet's world in line with the engine's colliders and rigidbodies. Changes mostly just
 * queue work: a collider's record becomes pending and a body's record dirty. Flush then places the
 * pending colliders, rebuilds the dirty bodies and takes in transforms that moved, and Step runs
 * it before simulating. A solid collider on a body becomes a part of that body's shape, while
 * static colliders and triggers get a Bullet object of their own. Components and records point at
 * each other, so both links must be cut together.
 */
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/BodyObject.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/CarVehicle.h"
#include "engine/physics/detail/ColliderObject.h"

namespace engine::detail {
namespace {

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Records know their place in the scene's list; the last one fills the gap, so removal
// takes constant time. The record is handed back.
template <class Record>
std::unique_ptr<Record> RemoveRecord(std::vector<std::unique_ptr<Record>>& list, const Record& record) {
  // Removing index 1 of four moves the record at index 3 into slot 1 and gives it index 1. If the
  // record is already the last, the swap does nothing.
  const std::size_t index = record.index;
  std::swap(list[index], list.back());
  list[index]->index = index;
  std::unique_ptr<Record> removed = std::move(list.back());
  list.pop_back();
  return removed;
}

template <class Record>
bool ByIndex(const Record* a, const Record* b) {
  return a->index < b->index;
}

}  // namespace

PhysicsScene::PhysicsScene(float fixedStep)
    : sweeper_(bullet_.world()),
      stepper_(bullet_.world(), sweeper_),
      queries_(bullet_.world(), sweeper_, [this] { Flush(); }),
      fixedStep_(fixedStep) {
  bullet_.world().setGravity(ToBullet(gravity_));
}

PhysicsScene::~PhysicsScene() {
  for (auto& body : bodies_) {
    // Triggers that follow a body have objects of their own, which the loop over the colliders
    // takes out.
    TakeOutOfWorld(*body);
    body->rigidbody->record_ = nullptr;
  }
  for (auto& record : colliders_) {
    if (record->object) RemoveFromWorld(*record->object);
    record->collider->record_ = nullptr;
  }
}

void PhysicsScene::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  bullet_.world().setGravity(ToBullet(gravity));
  // A body not built yet gets the gravity when Rebuild applies its settings.
  for (auto& body : bodies_)
    if (body->object) body->object->ApplySettings(*body->rigidbody, gravity_, fixedStep_);
}

// --- membership -------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& collider) {
  if (collider.record_) return;
  auto record = std::make_unique<ColliderRecord>();
  record->scene = this;
  record->collider = &collider;
  // Serials are not reused, so a collider that is removed and added again counts as a new one.
  record->serial = nextSerial_++;
  record->index = colliders_.size();
  collider.record_ = record.get();
  colliders_.push_back(std::move(record));
  MarkPending(*collider.record_);
  moves_.Add(*collider.record_, collider.transform());
}

void PhysicsScene::RemoveCollider(Collider& collider) {
  ColliderRecord* record = collider.record_;
  if (!record) return;
  // The body's lists and the pending queue hold plain pointers to the record, so it must leave
  // them before its ownership passes to notices_.
  Unplace(*record);
  if (record->pending) EraseValue(pending_, record);
  moves_.Remove(*record);
  collider.record_ = nullptr;
  notices_.Forget(RemoveRecord(colliders_, *record));
}

void PhysicsScene::ColliderChanged(Collider& collider) {
  if (!collider.record_) return;
  // The collider is out of the simulation from here until the next Flush places it with a new
  // shape.
  Unplace(*collider.record_);
  MarkPending(*collider.record_);
}

void PhysicsScene::AddBody(Rigidbody& rigidbody) {
  if (rigidbody.record_) return;
  auto record = std::make_unique<BodyRecord>();
  record->scene = this;
  record->rigidbody = &rigidbody;
  record->index = bodies_.size();
  // Counts the transforms above the body: one with a parent and a grandparent gets depth 2.
  for (const Transform* t = rigidbody.transform().parent(); t; t = t->parent()) ++record->depth;
  rigidbody.record_ = record.get();
  bodies_.push_back(std::move(record));
  MarkDirty(*rigidbody.record_);
  stepper_.BodiesChanged();
  moves_.Add(*rigidbody.record_, rigidbody.transform());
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
  // A copy, because Unplace takes each record out of the body's own lists while ReplaceAll runs.
  std::vector<ColliderRecord*> records = body->parts;
  records.insert(records.end(), body->triggers.begin(), body->triggers.end());
  TakeOutOfWorld(*body);
  ReplaceAll(std::move(records));
  moves_.Remove(*body);
  // Must follow ReplaceAll: unplacing a part marks the body dirty and may put it in this queue
  // again.
  if (body->dirty) EraseValue(dirtyBodies_, body);
  rigidbody.record_ = nullptr;
  RemoveRecord(bodies_, *body);
  stepper_.BodiesChanged();
}

void PhysicsScene::ReplaceAll(std::vector<ColliderRecord*> records) {
  for (ColliderRecord* record : records) {
    Unplace(*record);
    MarkPending(*record);
  }
}

void PhysicsScene::RebuildBody(Rigidbody& rigidbody) {
  if (rigidbody.record_) MarkDirty(*rigidbody.record_);
}

void PhysicsScene::ApplyBodySettings(Rigidbody& rigidbody) {
  if (rigidbody.record_ && rigidbody.record_->object)
    rigidbody.record_->object->ApplySettings(rigidbody, gravity_, fixedStep_);
}

void PhysicsScene::WheelsChanged(WheelCollider& wheel) {
  // The vehicle is made in Rebuild, so a change to one wheel rebuilds the whole body.
  if (Rigidbody* rigidbody = wheel.attachedRigidbody()) RebuildBody(*rigidbody);
}

void PhysicsScene::MarkDirty(BodyRecord& body) {
  // The flag keeps a body from being queued twice; Rebuild clears it.
  if (body.dirty) return;
  body.dirty = true;
  dirtyBodies_.push_back(&body);
}

void PhysicsScene::MarkPending(ColliderRecord& record) {
  if (record.pending) return;
  record.pending = true;
  pending_.push_back(&record);
}

// Gives the collider its place: a solid one on a body joins the body's parts and waits for
// Rebuild, any other gets its own object in the world. If its body has no record or it yields no
// shape, it stays unplaced.
void PhysicsScene::Place(ColliderRecord& record) {
  Collider& collider = *record.collider;
  const Transform& t = collider.transform();
  record.scale = t.lossyScale();
  record.poseVersion = t.poseVersion();
  record.movedFor = notices_.nextCollection();
  Rigidbody* rigidbody = collider.attachedRigidbody();
  // AddBody queues the collider again once the body has a record.
  if (rigidbody && !rigidbody->record_) return;  // its body is switched off
  if (rigidbody && !collider.isTrigger()) {
    record.body = rigidbody->record_;
    record.body->parts.push_back(&record);
    MarkDirty(*record.body);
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
    // The trigger's pose as seen from the body, leaving out scale: with an unrotated body at x =
    // 10 and the trigger at x = 12, the offset is 2 along x.
    record.offset = ToBullet(rigidbody->transform().position(), rigidbody->transform().rotation()).inverse() *
                    ColliderPose(collider);
  }
  AddToWorld(*record.object);
  record.placed = true;
}

void PhysicsScene::Unplace(ColliderRecord& record) {
  if (!record.placed) return;
  if (BodyRecord* body = record.body) {
    // Having its own object tells a trigger from a part. Losing a part changes the body's shape,
    // so the body must be rebuilt; losing a trigger does not.
    if (record.object) {
      EraseValue(body->triggers, &record);
    } else {
      EraseValue(body->parts, &record);
      MarkDirty(*body);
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
  // Wakes the neighbours while the object is still in the world; a sleeping body that rested on it
  // could otherwise stay hanging.
  bullet_.WakeBodiesNear(object.object());
  bullet_.world().removeCollisionObject(&object.object());
}

void PhysicsScene::KeepVelocity(BodyRecord& body) {
  // Without a Bullet body, the velocities already stored in the rigidbody stand.
  if (!body.object) return;
  const btRigidBody& b = body.object->body();
  body.rigidbody->velocity_ = ToGlm(b.getLinearVelocity());
  body.rigidbody->angularVelocity_ = ToGlm(b.getAngularVelocity());
}

void PhysicsScene::TakeOutOfWorld(BodyRecord& body) {
  // The vehicle refers to the Bullet body, so it has to go first.
  body.vehicle.reset();
  if (!body.object) return;
  bullet_.WakeBodiesNear(body.object->body());
  bullet_.world().removeRigidBody(&body.object->body());
  body.object.reset();
  // These indices pointed into the shape that has just been destroyed.
  for (ColliderRecord* part : body.parts) part->part = -1;
}

void PhysicsScene::Rebuild(BodyRecord& body) {
  Rigidbody& rigidbody = *body.rigidbody;
  // Must come before the old body is destroyed; the new one starts with these velocities unless it
  // is kinematic.
  KeepVelocity(body);
  TakeOutOfWorld(body);

  std::vector<BodyObject::Part> parts;
  for (ColliderRecord* record : body.parts)
    parts.push_back({record->collider, record->collider->CreateShape(record->scale)});
  body.object = std::make_unique<BodyObject>(rigidbody, std::move(parts));
  const std::vector<Collider*>& placed = body.object->info().colliders;
  for (ColliderRecord* record : body.parts) {
    // A collider that the new body did not take in gets -1, and later pose updates skip it.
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
  // A wheel under a nested rigidbody belongs to that body, so it is left out here.
  for (WheelCollider* wheel : rigidbody.gameObject().GetComponentsInChildren<WheelCollider>())
    if (wheel->enabled() && wheel->attachedRigidbody() == &rigidbody) wheels.push_back(wheel);
  if (!wheels.empty()) body.vehicle = std::make_unique<CarVehicle>(bullet_.world(), b, rigidbody.transform(), wheels);
  body.RecordPoses();
  body.MoveTriggers(bullet_.world());
  body.dirty = false;
}

// --- taking in what code changed ---------------------------------------------------------

void PhysicsScene::Flush() {
  // Placing may rebuild bodies, whose colliders may move: run until settled.
  while (!pending_.empty()) {
    std::vector<ColliderRecord*> pending;
    pending.swap(pending_);
    for (ColliderRecord* record : pending) {
      // Cleared before placing, so that the record can be queued again.
      record->pending = false;
      Place(*record);
    }
  }
  // Comes after placing, because each part placed marks its body dirty.
  if (!dirtyBodies_.empty()) {
    // In the order of the list of bodies, as when every body was looked at: Bullet's world
    // then takes them in the same order.
    std::vector<BodyRecord*> dirty;
    dirty.swap(dirtyBodies_);
    std::sort(dirty.begin(), dirty.end(), ByIndex<BodyRecord>);
    for (BodyRecord* body : dirty) Rebuild(*body);
  }
  SyncMovedTransforms();
}

// True if the collider moved but kept its scale. A new scale needs a new shape, so the record is
// queued for placing instead and the result is false. The version is stored first, so the same
// move is not taken twice.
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
    // If B in A, B, C is rescaled, the list becomes A, C; i stays at 1 and C is looked at next.
    if (i < records.size() && records[i] == record) {
      if (moved) onMove(*record);
      ++i;
    }
  }
}

void PhysicsScene::TakeMovedTransforms() {
  moves_.TakeMoved([this](BodyRecord& body) { MarkMoved(body); },
                   [this](ColliderRecord& record) {
                     // A part or trigger is handled through its body, which goes over both of its
                     // lists.
                     if (record.body)
                       MarkMoved(*record.body);
                     else
                       movedColliders_.push_back(&record);
                   });
  // In the order of the lists, as when every record was looked at: Bullet's broadphase
  // then sees its boxes updated in the same order.
  std::sort(movedBodies_.begin(), movedBodies_.end(), ByIndex<BodyRecord>);
  std::sort(movedColliders_.begin(), movedColliders_.end(), ByIndex<ColliderRecord>);
  // Indices are unique, so sorting has put repeats of a record side by side. Bodies need no such
  // pass, as moveDue lets each in once.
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
    // The body may be listed just because one of its colliders moved; then it must not be
    // teleported.
    if (const unsigned long long pose = t.poseVersion(); pose != body->poseVersion) {
      body->poseVersion = pose;
      body->object->Teleport(t.position(), t.rotation());
      bullet_.world().updateSingleAabb(&body->object->body());
    }
    TakeMoves(body->parts, [&body](ColliderRecord& part) {
      if (part.part >= 0) body->object->UpdatePartPose(part.part);
    });
    TakeMoves(body->triggers, [&t](ColliderRecord& trigger) {
      // The trigger was moved relative to its body, so its offset is worked out anew before
      // MoveTriggers runs.
      trigger.offset = ToBullet(t.position(), t.rotation()).inverse() * ColliderPose(*trigger.collider);
    });
    body->MoveTriggers(bullet_.world());
  }
  movedBodies_.clear();
  for (ColliderRecord* record : movedColliders_) {
    // TakeMove comes last, as it records the new pose and may unplace the collider; a rescaled one
    // has no object left to move.
    if (!record->object || record->body || !TakeMove(*record)) continue;
    btCollisionObject& object = record->object->object();
    object.setWorldTransform(ColliderPose(*record->collider));
    bullet_.world().updateSingleAabb(&object);
    bullet_.WakeBodiesNear(object);
    record->movedFor = notices_.nextCollection();
  }
  // Both lists must be empty before the Flush below, which comes back into this method and fills
  // them again.
  movedColliders_.clear();
  // Scale changes above were re-queued.
  if (!pending_.empty()) Flush();
}

void PhysicsScene::Step(float fixedStep) {
  // Kept for settings applied between steps, such as by SetGravity.
  fixedStep_ = fixedStep;
  Flush();
  stepper_.ApplyInputs(bodies_, fixedStep);
  bullet_.Step(fixedStep);
  // The results reach the bodies before notices are collected and sent.
  stepper_.WriteBack(bodies_);
  notices_.Collect(bullet_);
  notices_.Send();
}

}  // namespace engine::detail
