/*
 * Answers questions about a wheel from the simulated car it belongs to, with fixed or
 * transform-based answers while there is none. Enabling and disabling both notify the physics
 * scene.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/CarVehicle.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

WheelCollider::~WheelCollider() = default;

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
  if (vehicle_) {
    vehicle_->WheelPose(wheelIndex_, position, rotation);
    return;
  }
  position = transform().TransformPoint(center);
  const Rigidbody* car = attachedRigidbody();
  // The wheel's own rotation is used only when no Rigidbody is found.
  rotation = car ? car->transform().rotation() : transform().rotation();
}

// Testing vehicle_ first also keeps the initial wheelIndex_ of -1 from being used.
float WheelCollider::rpm() const { return vehicle_ ? vehicle_->WheelRpm(wheelIndex_) : 0.0f; }

bool WheelCollider::isGrounded() const { return vehicle_ && vehicle_->WheelGrounded(wheelIndex_); }

// Looked up on each call, so a change of parent shows at once; callers must handle null.
Rigidbody* WheelCollider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void WheelCollider::OnEnable() { CarChanged(); }

void WheelCollider::OnDisable() { CarChanged(); }

void WheelCollider::CarChanged() {
  if (World* world = gameObject().world()) world->Get<PhysicsWorld>().scene().WheelsChanged(*this);
}

}  // namespace engine
