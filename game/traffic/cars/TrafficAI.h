#pragma once
// Drives a car at its target in the physics step: steers the front wheels towards it
// (0.04 of the bearing in degrees, saturating at 25 degrees off the heading, times 30 degrees
// of wheel angle), drives every wheel with moveSpeed of torque and marks the target reached
// within targetThreshold. Three sensor spheres ahead of the car look for other cars (root tag
// "TrafficAI") and for the cat: the forward one for the cat alive or dead, the side ones for
// a dead cat or one just revived only (a living cat on the pavement beside the road stops
// nobody). While one sees either, and for brakeHoldTime after (kAccidentWait after a dead or
// revived cat), the car brakes hard. A cat that runs out closer than the forward sensor
// reaches is still run over. A car beside the way that is itself braking for this one is not
// seen by the side sensors, so two cars at a crossing seldom wait for each other.
// The visible wheel models follow the wheel colliders once a frame. Contacts with other cars
// and with anything static off the ground are announced (onCarCollision).
// Needs a Rigidbody on its object and at least four WheelColliders below it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

class TrafficAI : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("frontWheels", &TrafficAI::frontWheels);
    f("forwardSensorPos", &TrafficAI::forwardSensorPos)("leftSensorPos", &TrafficAI::leftSensorPos)(
        "rightSensorPos", &TrafficAI::rightSensorPos);
    // "targetTreshold": the scene files' spelling.
    f.InRange("moveSpeed", &TrafficAI::moveSpeed, 0.0f, 1000.0f)
        .InRange("targetTreshold", &TrafficAI::targetThreshold, 0.0f, 100.0f);
    f.InRange("brakeHoldTime", &TrafficAI::brakeHoldTime, 0.0f, 60.0f);
  }

  engine::Event<TrafficAI*> onCarCollision;

  static constexpr float kFullTorque = 50;
  static constexpr float kFullBrake = 99999;
  static constexpr float kMaxSteerAngle = 30;
  static constexpr float kSteerPerDegree = 0.04f;
  static constexpr float kForwardSensorRadius = 1;
  static constexpr float kSideSensorRadius = 0.5f;
  static constexpr int kPosedWheels = 4;
  static constexpr float kAccidentWait = 3;  // seconds of braking after such a cat was last seen

  bool reachedTarget = false;
  std::vector<engine::Ptr<engine::WheelCollider>> wheels;
  std::vector<engine::Ptr<engine::WheelCollider>> frontWheels;
  engine::Ptr<engine::Transform> forwardSensorPos;
  engine::Ptr<engine::Transform> leftSensorPos;
  engine::Ptr<engine::Transform> rightSensorPos;
  std::vector<engine::Ptr<engine::Transform>> wheelMeshes;
  float moveSpeed = kFullTorque;
  float targetThreshold = 2;
  double avoidOtherCarTime = 0;  // game time
  float brakeHoldTime = 0.5f;    // seconds of braking after the last detection
  engine::Ptr<engine::Rigidbody> rb;
  engine::Ptr<engine::Transform> target;

  void SetTarget(engine::Transform* node);
  // The front wheels' angle for a target at this bearing (degrees, positive to the right).
  static float SteerAngleFor(float bearingDegrees);
  bool IsBraking() const;
  // Braking for the cat (lying in the road, or just revived there).
  bool BrakingForCat() const;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // The root of what a sensor sphere touches that the car stops for: another car that is not
  // waiting for this one, or a dead cat; null when there is none.
  const engine::Transform* Sense(const glm::vec3& center, float radius, bool beside) const;
  // The first sensor's find, forward, right, left.
  const engine::Transform* SenseAhead() const;

  engine::Ptr<const engine::Transform> yieldingTo_;  // what this car last braked for
};
