#pragma once
// Walks a pedestrian towards its destination on the ground plane, in the physics step: it
// turns at turnSpeed towards the destination, bent round the cat, other walkers and what
// stands on the pavement (WalkerSteering, WalkerSurroundings), steps along its facing at walkSpeed (drawn once
// per pedestrian) short of walking into any of them, and it has arrived within stopDistance
// measured horizontally.
// A body whose root object is a car (tag "CarAI" or "TrafficAI") knocks the pedestrian down,
// whether the pedestrian's capsule is solid or, as in the town, a trigger on a kinematic body
// (so that people neither shove the cat nor get stuck on each other):
// it stops walking, falls (animation trigger "Death"), is turned upright on the spot after
// 1.5 s and then lies without collision on a kinematic body; kLieTime later, once nobody
// stands over it, it gets up
// (trigger "GetUp"), has its collision and body back as they were, and walks on. A further
// knock-down starts the fall over.
// Seen by no camera, the walking and the route choice pause (see OnBecameInvisible).
#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/pedestrians/WalkerSurroundings.h"

class PedestrianController : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.InRange("stopDistance", &PedestrianController::stopDistance, 0.0f, 100.0f)
        .InRange("minWalkSpeed", &PedestrianController::minWalkSpeed, 0.0f, 20.0f)
        .InRange("maxWalkSpeed", &PedestrianController::maxWalkSpeed, 0.0f, 20.0f)
        .InRange("turnSpeed", &PedestrianController::turnSpeed, 0.0f, 10000.0f);
  }

  // A pedestrian was knocked down (once per pedestrian).
  engine::Event<PedestrianController*> onKnockedDown;

  static constexpr float kKnockDownDelay = 1.5f;
  static constexpr float kStandUpDuration = 0.5f;
  static constexpr float kLieTime = 6;               // seconds lying without collision
  static constexpr float kGetUpDuration = 0.8f;      // the getting-up animation
  static constexpr float kRoomCheckInterval = 0.5f;  // while someone stands where it lies

  bool reachedDestination = false;
  float stopDistance = 1;
  float minWalkSpeed = 0.75f;  // units per second: from a stroll to a brisk walk
  float maxWalkSpeed = 2.0f;
  // Degrees per second. Quick, as people turn: at 45 a walker at 2 units a second would
  // swing wide of its 1.6-unit pavement at every corner, circle round a node within
  // its turning circle, and step aside too late to miss what is in its way.
  float turnSpeed = 240;
  float walkSpeed = 1;  // drawn from [minWalkSpeed, maxWalkSpeed] when first run
  glm::vec3 destination{0.0f};
  engine::Ptr<engine::Rigidbody> rb;
  bool isAlive = true;

  void SetDestination(const glm::vec3& point);
  // Whether a collision with an object under this root knocks a pedestrian down.
  static bool IsCar(const engine::GameObject& root);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  void HitBy(const engine::GameObject& root);
  engine::Task KnockDown();
  bool RoomToGetUp();
  void SetWalking(bool walking);

  WalkerSurroundings surroundings_;
  engine::Ptr<engine::Animator> animator_;
  bool walking_ = false;
  engine::Coroutine knockDown_;
  float radius_ = 0.26f, height_ = 1.7f;  // of its capsule, in the world
  bool wasKinematic_ = false;             // before the first knock-down of a fall
};
