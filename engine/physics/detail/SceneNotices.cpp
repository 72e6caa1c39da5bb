/*
 * Reduces Bullet's contacts of a step to pairs of collider records, and tells the components on
 * both sides about them. Collect fills two pair trackers, one for triggers and one for solid
 * contacts, partly from last step's pairs and partly from Bullet's manifolds and trigger contacts.
 * Send then walks the trackers' lists, so it belongs after Collect and before the next one, which
 * clears the contact details. Receivers run arbitrary code that can remove colliders, so pairs are
 * checked again between calls, and removed records outlive the sending.
 */
#include "engine/physics/detail/SceneNotices.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Assert.h"
#include "engine/core/FlagScope.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyObject.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ColliderObject.h"
#include "engine/physics/detail/PhysicsObject.h"
#include "engine/physics/detail/SceneRecords.h"
#include "engine/physics/detail/SurfaceSettings.h"

namespace engine::detail {

SceneNotices::SceneNotices() = default;
SceneNotices::~SceneNotices() = default;

// Outside of sending, the record is freed when this returns, so its pairs have to leave both
// trackers first.
void SceneNotices::Forget(std::unique_ptr<ColliderRecord> removed) {
  triggers_.Drop(removed->serial);
  contacts_.Drop(removed->serial);
  if (sending_) {
    removed->collider = nullptr;  // the notices in hand see it as gone
    retired_.push_back(std::move(removed));
  }
}

bool SceneNotices::Resting(const btCollisionObject& object) const {
  const PhysicsObject* info = InfoOf(&object);
  if (!info) return false;
  switch (info->kind) {
    case BodyKind::Dynamic: {
      const BodyRecord* body = info->owner ? info->owner->record_ : nullptr;
      // Both ends of the step count: a body that woke during it or only fell asleep in it has its
      // contacts read once more.
      return body && body->asleepBeforeStep && !object.isActive();
    }
    case BodyKind::Static: {
      ENGINE_ASSERT(info->colliders.size() == 1, "a static object stands for one collider");
      const ColliderRecord* record = info->colliders.empty() ? nullptr : info->colliders.front()->record_;
      // With collections_ at 5, an object placed now gets movedFor 6. The next Collect still
      // compares against 5 and reads its contacts; it then counts up to 6, and from the following
      // one on the object rests.
      return record && record->movedFor <= collections_;
    }
    case BodyKind::Kinematic:
      return false;
  }
  return false;
}

// A collider with an object of its own is judged by that, one that is part of a body by the body.
// An unplaced one never rests, so its pairs are not carried over.
bool SceneNotices::Resting(const ColliderRecord& record) const {
  if (!record.placed) return false;
  if (record.object) return Resting(record.object->object());
  return record.body && record.body->object && Resting(record.body->object->body());
}

void SceneNotices::Collect(BulletWorld& bullet) {
  triggers_.Begin();
  contacts_.Begin();
  contactDetails_.clear();
  sightings_ = 0;
  // The same test decides below which contacts are skipped. The two must agree, or a pair would be
  // lost or taken twice; collections_ therefore counts up only at the end.
  auto bothResting = [this](const TrackedPair& pair) { return Resting(*pair.a) && Resting(*pair.b); };
  triggers_.CarryOver(bothResting);
  contacts_.CarryOver(bothResting);

  btCollisionDispatcher& dispatcher = bullet.dispatcher();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    // Bullet keeps a manifold while the bounding boxes overlap, even when nothing touches.
    if (manifold.getNumContacts() == 0) continue;
    if (Resting(*manifold.getBody0()) && Resting(*manifold.getBody1())) continue;  // carried over above
    CollectManifold(manifold);
  }
  for (const TriggerContact& contact : bullet.triggerContacts()) {
    if (Resting(*contact.trigger) && Resting(*contact.other)) continue;  // carried over above
    CollectTriggerContact(contact);
  }
  triggers_.Finish();
  contacts_.Finish();
  ++collections_;
}

void SceneNotices::CollectManifold(const btPersistentManifold& manifold) {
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
    // Bullet also keeps points whose surfaces are slightly apart; those beyond the touch distance
    // do not make a pair.
    if (point.getDistance() > kTouchDistance) continue;
    Collider* c0 = info0->ColliderAt(point.m_index0);
    Collider* c1 = info1->ColliderAt(point.m_index1);
    if (!c0 || !c1 || !c0->record_ || !c1->record_) continue;
    // The lower serial always comes first, so a pair is recognised from step to step whichever
    // body Bullet lists first.
    const bool inOrder = c0->record_->serial < c1->record_->serial;
    ColliderRecord* a = inOrder ? c0->record_ : c1->record_;
    ColliderRecord* b = inOrder ? c1->record_ : c0->record_;
    // Only pairs added since this manifold began are searched. The first point found needs no
    // search, nor does a pair of single colliders, which returns after one.
    if (!single && seenHere > 0 && tracker.SeenSince(firstOfManifold, a->serial, b->serial)) continue;
    TrackedPair pair{a->serial, b->serial, a, b, sightings_++, 0};
    if (!trigger) {
      // Bullet's normal points from body 1 towards body 0.
      const btVector3 normal = inOrder ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
      pair.detail = static_cast<std::uint32_t>(contactDetails_.size());
      // The point lies midway between the two surfaces. The velocities are those from before the
      // step, as the solver has already changed the current ones by the impact; a collider without
      // a body counts as still.
      contactDetails_.push_back({ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                                 ToGlm(normal), a->body ? a->body->velocityBeforeStep : glm::vec3(0.0f),
                                 b->body ? b->body->velocityBeforeStep : glm::vec3(0.0f)});
    }
    tracker.Add(pair);
    ++seenHere;
    if (single) return;
  }
}

void SceneNotices::CollectTriggerContact(const TriggerContact& contact) {
  Collider* trigger = InfoOf(contact.trigger)->ColliderAt(-1);
  Collider* other = InfoOf(contact.other)->ColliderAt(contact.part);
  if (!trigger || !other || !trigger->record_ || !other->record_) return;
  const bool inOrder = trigger->record_->serial < other->record_->serial;
  ColliderRecord* a = inOrder ? trigger->record_ : other->record_;
  ColliderRecord* b = inOrder ? other->record_ : trigger->record_;
  // The detail stays 0 because trigger notices never read it.
  triggers_.Add({a->serial, b->serial, a, b, sightings_++, 0});
}

void SceneNotices::Send() {
  {
    const FlagScope sending(sending_);
    SendTriggerNotices(triggers_.entered(), kHookTriggerEnter, &Component::OnTriggerEnter);
    SendTriggerNotices(triggers_.stayed(), kHookTriggerStay, &Component::OnTriggerStay);
    SendTriggerNotices(triggers_.exited(), kHookTriggerExit, &Component::OnTriggerExit);
    SendCollisionNotices(contacts_.entered());
  }
  // Cleared only after the flag is down and the last pair has been visited, since pairs hold plain
  // pointers to these records.
  retired_.clear();
}

bool SceneNotices::IsCurrent(const TrackedPair& pair) {
  return pair.a->collider && pair.a->placed && pair.b->collider && pair.b->placed;
}

// Calls the collider's own object first, then its body's. False tells the caller to skip the
// pair's other side.
template <class Fn>
bool SceneNotices::ForEachReceiver(const TrackedPair& pair, const Collider& self, FrameHooks hook, Fn&& fn) {
  // By index and up to the count at the start: a receiver may add components, which are
  // not called this time. Components are only freed at the end of the frame.
  auto callOn = [&](const GameObject& object) {
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = object.components()[i].get();
      if (!c->Overrides(hook)) continue;
      // Asked before each call, because the receiver before may have switched off or destroyed
      // either collider.
      if (!IsCurrent(pair)) return false;
      fn(*c);
    }
    return true;
  };
  const GameObject& own = self.gameObject();
  const Rigidbody* rigidbody = BodyOf(self.record_);
  // Null when the body sits on the collider's own object, whose components would otherwise be told
  // twice.
  const GameObject* bodyObject = rigidbody && &rigidbody->gameObject() != &own ? &rigidbody->gameObject() : nullptr;
  if (!callOn(own)) return false;
  if (bodyObject && IsCurrent(pair) && !callOn(*bodyObject)) return false;
  // The last receiver called may have ended the pair, which the check inside callOn comes too
  // early to notice.
  return IsCurrent(pair);
}

void SceneNotices::SendTriggerNotices(const std::vector<TrackedPair>& pairs, FrameHooks hook,
                                      void (Component::*notice)(Collider&)) {
  for (const TrackedPair& pair : pairs) {
    for (int side = 0; side < 2; ++side) {
      if (!IsCurrent(pair)) break;
      Collider& self = *(side == 0 ? pair.a : pair.b)->collider;
      Collider& other = *(side == 0 ? pair.b : pair.a)->collider;
      // Leaves only this pair; the following ones are still told.
      if (!ForEachReceiver(pair, self, hook, [&](Component& c) { (c.*notice)(other); })) break;
    }
  }
}

// Handles only pairs that began in this step: a carried-over pair's detail would index an earlier
// step's list.
void SceneNotices::SendCollisionNotices(const std::vector<TrackedPair>& pairs) {
  auto seenFrom = [](Collider& other, const glm::vec3& point, const glm::vec3& normal, const glm::vec3& relative) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = BodyOf(other.record_);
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
      // Each side gets the normal pointing towards itself and the other's velocity relative to its
      // own. If a falls at (0, -5, 0) onto a static b, a is told normal (0, 1, 0) and velocity (0,
      // 5, 0), and b the negatives of both.
      const Collision collision = side == 0 ? seenFrom(other, d.point, d.normalOnB, d.velocityB - d.velocityA)
                                            : seenFrom(other, d.point, -d.normalOnB, d.velocityA - d.velocityB);
      if (!ForEachReceiver(pair, self, kHookCollisionEnter, [&](Component& c) { c.OnCollisionEnter(collision); }))
        break;
    }
  }
}

}  // namespace engine::detail
