#pragma once
// One wheel of a car: the car's root has a Rigidbody and each wheel is a child object with a
// WheelCollider. The wheel hangs on a spring below its hard point (the object's position plus
// center): fully compressed the wheel's centre is at the hard point, fully extended it is
// suspensionDistance below it, along the car's down. A ray from the hard point finds the
// ground; tyre grip turns motor torque into push along the wheel's heading and holds the car
// sideways. Car axes: +Z forward, +X right, +Y up. The settings are read every fixed step.
// A wheel is not a Collider: queries and triggers do not see it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody;

namespace detail {
class CarVehicle;
}  // namespace detail

class WheelCollider final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.InRange("center", &WheelCollider::center, -10.0f, 10.0f).InRange("radius", &WheelCollider::radius, 0.01f, 5.0f);
    f.InRange("suspensionDistance", &WheelCollider::suspensionDistance, 0.0f, 5.0f);
    f.InRange("suspensionSpring", &WheelCollider::suspensionSpring, 0.0f, 1000000.0f);
    f.InRange("suspensionDamper", &WheelCollider::suspensionDamper, 0.0f, 100000.0f);
    f.InRange("motorTorque", &WheelCollider::motorTorque, -100000.0f, 100000.0f);
    f.InRange("brakeTorque", &WheelCollider::brakeTorque, 0.0f, 100000.0f)
        .InRange("steerAngle", &WheelCollider::steerAngle, -90.0f, 90.0f);
  }

  glm::vec3 center{0.0f};           // hard point offset in the wheel object's local space
  float radius = 0.5f;              // metres
  float suspensionDistance = 0.3f;  // metres of travel
  float suspensionSpring = 35000;   // newtons per metre (limited so the step stays stable)
  float suspensionDamper = 4500;    // newton seconds per metre (likewise)
  float motorTorque = 0;            // newton metres; positive drives forward
  float brakeTorque = 0;            // newton metres; while above zero it overrides the motor
  float steerAngle = 0;             // degrees about the car's up; positive turns right

  ~WheelCollider() override;

  // Where the wheel is drawn: centre and rotation (steering and rolling included). Without a
  // simulated car, the hard point and the car's rotation.
  void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
  // Turns per minute, positive rolling forward.
  float rpm() const;
  bool isGrounded() const;
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::CarVehicle;
  void CarChanged();

  detail::CarVehicle* vehicle_ = nullptr;  // set while its car is simulated
  int wheelIndex_ = -1;
};

}  // namespace engine
