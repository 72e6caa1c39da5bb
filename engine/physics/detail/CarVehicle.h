#pragma once
// The raycast vehicle that carries a car's body on its WheelColliders.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

class btDynamicsWorld;
class btRaycastVehicle;
class btRigidBody;

namespace engine {
class Transform;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

class WheelRaycaster;

class CarVehicle {
 public:
  // `car` is the transform of the chassis' Rigidbody, whose descendants the wheels are.
  CarVehicle(btDynamicsWorld& world, btRigidBody& chassis, const Transform& car,
             const std::vector<WheelCollider*>& wheels);
  ~CarVehicle();
  CarVehicle(const CarVehicle&) = delete;
  CarVehicle& operator=(const CarVehicle&) = delete;

  // Hands every wheel's current settings to the vehicle and applies the springs, tyres,
  // motors and brakes for a step of `step` seconds; runs before the world's step.
  void Update(float step);
  void WheelPose(int index, glm::vec3& position, glm::quat& rotation) const;
  float WheelRpm(int index) const;
  bool WheelGrounded(int index) const;

 private:
  void ApplySettings(float step);
  // Gathers what the wheels' rays may meet in this step, with one query for all of them.
  void GatherGround();

  btRigidBody& chassis_;
  const Transform& car_;
  std::unique_ptr<WheelRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  std::vector<Ptr<WheelCollider>> wheels_;
  float step_ = 0.02f;
};

}  // namespace engine::detail
