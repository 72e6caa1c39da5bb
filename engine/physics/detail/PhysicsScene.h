#pragma once
// The physics of one world behind PhysicsWorld: which colliders and bodies are simulated and
// how, the fixed step, the write-back to transforms, the trigger and collision notices and
// the queries.
//
// Components register as they are switched on and off; what that changes in the Bullet
// world (placing a collider on a body, rebuilding a body's compound shape) waits for Flush,
// which every step and query runs first, so that a template's components settle in one go.
// Flush also takes in transforms that code moved since the last step: only those, as a
// PoseWatch hands them out, and of those only the ones whose Transform::poseVersion moved on.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <LinearMath/btTransform.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/PoseWatch.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/PairTracker.h"

class btCollisionObject;
class btConvexShape;
class btPersistentManifold;

namespace engine {
class Collider;
class Component;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

class BodyObject;
class CarVehicle;
class ColliderObject;
class PhysicsScene;
struct BodyRecord;

struct ColliderRecord {
  PhysicsScene* scene = nullptr;
  Collider* collider = nullptr;
  std::uint64_t serial = 0;  // a collider that leaves and comes back gets a new record
  std::size_t index = 0;     // in PhysicsScene::colliders_
  bool pending = false;      // to be placed (again) by the next Flush
  bool placed = false;
  BodyRecord* body = nullptr;              // the body it is part of or follows
  std::unique_ptr<ColliderObject> object;  // static colliders and triggers
  int part = -1;                           // solids on a body: index in its compound
  btTransform offset = btTransform::getIdentity();  // triggers on a body: pose in the body's frame
  unsigned long long poseVersion = 0;
  glm::vec3 scale{1.0f};
  // A static object placed or moved since notices were last collected up to this count.
  std::uint64_t movedFor = 0;

  ColliderRecord();
  ~ColliderRecord();
};

struct BodyRecord {
  PhysicsScene* scene = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::size_t index = 0;  // in PhysicsScene::bodies_
  int depth = 0;          // in the hierarchy: parents are written back first
  bool dirty = true;      // to be rebuilt by the next Flush
  bool moved = false;     // a kinematic body moved by code in this step
  bool moveDue = false;   // on PhysicsScene::movedBodies_
  std::unique_ptr<BodyObject> object;
  std::unique_ptr<CarVehicle> vehicle;
  std::vector<ColliderRecord*> parts;  // solids, in the order they joined
  std::vector<ColliderRecord*> triggers;
  unsigned long long poseVersion = 0;
  glm::vec3 velocityBeforeStep{0.0f};  // for collision notices
  bool asleepBeforeStep = false;       // with the step's start: its contacts were not renewed

  BodyRecord();
  ~BodyRecord();
};

class PhysicsScene {
 public:
  explicit PhysicsScene(float fixedStep);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // Its shape, trigger flag or centre changed; overlaps that still hold go on.
  void ColliderChanged(Collider& collider);
  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);
  // Its kinematic flag or its wheels changed: rebuilt by the next Flush.
  void RebuildBody(Rigidbody& rigidbody);
  // Mass, drag, gravity or constraints changed: applied at once.
  void ApplyBodySettings(Rigidbody& rigidbody);
  void WheelsChanged(WheelCollider& wheel);

  void Flush();
  void Step(float fixedStep);

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
               bool hitTriggers, RaycastHit& hit);
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance, LayerMask mask,
                  bool hitTriggers, RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, bool hitTriggers);

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);
  bool queriesHitTriggers = true;

 private:
  void MarkPending(ColliderRecord& record);
  void Place(ColliderRecord& record);
  void Unplace(ColliderRecord& record);
  void AddToWorld(ColliderObject& object);
  void RemoveFromWorld(ColliderObject& object);
  void Rebuild(BodyRecord& body);
  // Copies the simulated velocities into the Rigidbody, which keeps them while its body is
  // out of the world.
  void KeepVelocity(BodyRecord& body);
  void TakeOutOfWorld(BodyRecord& body);
  void ReplaceAll(std::vector<ColliderRecord*> records);
  void SyncMovedTransforms();
  // Fills movedBodies_ and movedColliders_ (static ones) from the transforms that moved.
  void TakeMovedTransforms();
  void MarkMoved(BodyRecord& body);
  // True when the collider's transform moved since it was last seen; re-places it instead
  // when its scale changed.
  bool TakeMove(ColliderRecord& record);
  // TakeMove for each of a body's parts or triggers; onMove(record) for those that moved.
  template <class OnMove>
  void TakeMoves(std::vector<ColliderRecord*>& records, OnMove&& onMove);
  void ApplyInputs(float fixedStep);
  void MoveDynamic(BodyRecord& body, const std::optional<glm::vec3>& position,
                   const std::optional<glm::quat>& rotation);
  // Bullet's convex sweep, against the objects whose broadphase boxes meet the swept box.
  void Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
             btCollisionWorld::ConvexResultCallback& result);
  void FollowBody(BodyRecord& body);
  void WriteBack();
  void RecordPoses(BodyRecord& body);
  // Nothing about the object can have changed in this step: a dynamic body asleep since
  // before it, or a static object that did not move. Pairs of two such objects are kept
  // from the last step without reading Bullet's contacts again.
  bool Resting(const btCollisionObject& object) const;
  bool Resting(const ColliderRecord& record) const;
  void CollectPairs();
  void CollectManifold(const btPersistentManifold& manifold);
  void CollectTriggerContact(const TriggerContact& contact);
  void SendTriggerNotices(const std::vector<TrackedPair>& pairs, FrameHooks hook,
                          void (Component::*notice)(Collider&));
  void SendCollisionNotices(const std::vector<TrackedPair>& pairs);
  static bool IsCurrent(const TrackedPair& pair);
  // Calls fn on each component of the collider's object and of its body's object that
  // overrides the notice `hook`, as long as the pair holds; true if the pair still holds.
  template <class Fn>
  static bool ForEachReceiver(const TrackedPair& pair, const Collider& self, FrameHooks hook, Fn&& fn);
  // The simulated body the collider is part of or follows; null when static or not simulated.
  static Rigidbody* BodyOf(const Collider& collider);
  // A query's answer: where and how far it met the collider.
  static void FillHit(RaycastHit& hit, const btVector3& point, const btVector3& normal, float distance,
                      Collider& collider);
  const std::vector<BodyRecord*>& BodiesParentsFirst();

  // What a collision notice tells of the first contact point of a pair.
  struct ContactDetail {
    glm::vec3 point{0.0f};
    glm::vec3 normalOnB{0.0f};  // points from b towards a
    glm::vec3 velocityA{0.0f};
    glm::vec3 velocityB{0.0f};
  };

  BulletWorld bullet_;
  float fixedStep_;
  glm::vec3 gravity_ = Physics::kDefaultGravity;
  std::uint64_t nextSerial_ = 1;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<ColliderRecord*> pending_;
  PoseWatch poses_;  // the transforms of every collider and body
  std::vector<BodyRecord*> movedBodies_;
  std::vector<ColliderRecord*> movedColliders_;
  std::vector<btCollisionObject*> sweepCandidates_;
  std::vector<BodyRecord*> bodiesParentsFirst_;
  bool bodyOrderStale_ = true;
  PairTracker triggers_;
  PairTracker contacts_;
  std::vector<ContactDetail> contactDetails_;  // this step's, by TrackedPair::detail
  std::uint32_t sightings_ = 0;                // pairs seen in this step so far
  std::uint64_t collections_ = 0;              // steps whose notices were collected
  // Records of colliders that left while notices were being sent: the notices still in
  // hand point at them, so they are freed once sending is over.
  bool sendingNotices_ = false;
  std::vector<std::unique_ptr<ColliderRecord>> retired_;
};

}  // namespace engine::detail
