#pragma once
// The physics of one world behind PhysicsWorld: which colliders and bodies are simulated and
// how (the placement, here), the fixed step, and the queries. The step's parts have classes
// of their own: BodyStepper (inputs before Bullet's step, write-back after), SceneNotices
// (trigger and collision notices), SceneQueries (rays, sweeps, overlaps).
//
// Components register as they are switched on and off; what that changes in the Bullet
// world (placing a collider on a body, rebuilding a body's compound shape) waits for Flush,
// which every step and query runs first, so that a template's components settle in one go.
// Flush also takes in transforms that code moved since the last step: only those, as
// MovedRecords hands them out, and of those only the ones whose Transform::poseVersion moved on.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BodyStepper.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/MovedRecords.h"
#include "engine/physics/detail/SceneNotices.h"
#include "engine/physics/detail/SceneQueries.h"
#include "engine/physics/detail/SceneRecords.h"
#include "engine/physics/detail/ShapeSweeper.h"

namespace engine {
class Collider;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

class ColliderObject;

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

  SceneQueries& queries() { return queries_; }

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);
  bool queriesHitTriggers = true;

 private:
  void MarkPending(ColliderRecord& record);
  void MarkDirty(BodyRecord& body);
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

  BulletWorld bullet_;
  ShapeSweeper sweeper_;
  BodyStepper stepper_;
  SceneNotices notices_;
  SceneQueries queries_;
  float fixedStep_;
  glm::vec3 gravity_ = Physics::kDefaultGravity;
  std::uint64_t nextSerial_ = 1;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<ColliderRecord*> pending_;
  std::vector<BodyRecord*> dirtyBodies_;
  MovedRecords moves_;  // the transforms of every collider and body
  std::vector<BodyRecord*> movedBodies_;
  std::vector<ColliderRecord*> movedColliders_;
};

}  // namespace engine::detail
