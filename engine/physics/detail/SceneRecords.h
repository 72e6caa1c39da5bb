#pragma once
// What the physics scene keeps for each collider and body it simulates. A record lives while
// its component is registered with the scene; Collider::record_ and Rigidbody::record_ point
// at it. The placement (PhysicsScene) fills and empties records; the stepping, the notices
// and the queries read them.
#include <cstdint>
#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>
#include <glm/vec3.hpp>

class btCollisionWorld;

namespace engine {
class Collider;
class Rigidbody;
class Transform;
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
  const Transform* transform = nullptr;  // the collider's, as MovedRecords follows it
  std::uint64_t serial = 0;              // a collider that leaves and comes back gets a new record
  std::size_t index = 0;                 // in the scene's list of colliders
  bool pending = false;                  // to be placed (again) by the next Flush
  bool placed = false;
  BodyRecord* body = nullptr;                       // the body it is part of or follows
  std::unique_ptr<ColliderObject> object;           // static colliders and triggers
  int part = -1;                                    // solids on a body: index in its compound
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
  const Transform* transform = nullptr;  // the body's, as MovedRecords follows it
  std::size_t index = 0;                 // in the scene's list of bodies
  int depth = 0;                         // in the hierarchy: parents are written back first
  bool dirty = false;                    // to be rebuilt by the next Flush (on the scene's list of such)
  bool moved = false;                    // a kinematic body moved by code in this step
  bool moveDue = false;                  // queued to take in its moved transforms
  std::unique_ptr<BodyObject> object;
  std::unique_ptr<CarVehicle> vehicle;
  std::vector<ColliderRecord*> parts;  // solids, in the order they joined
  std::vector<ColliderRecord*> triggers;
  unsigned long long poseVersion = 0;
  glm::vec3 velocityBeforeStep{0.0f};  // for collision notices
  bool asleepBeforeStep = false;       // with the step's start: its contacts were not renewed

  BodyRecord();
  ~BodyRecord();

  // Puts the triggers that follow the body where its simulated pose takes them.
  void MoveTriggers(btCollisionWorld& world);
  // Its transforms' and its colliders' pose versions as they are now: seen, not moved.
  void RecordPoses();
};

// The collider's pose in the world, centre included.
btTransform ColliderPose(const Collider& collider);
// The simulated body a collider is part of or follows; null when static or not simulated.
Rigidbody* BodyOf(const ColliderRecord* record);

}  // namespace engine::detail
