#include "engine/physics/detail/CarVehicle.h"

#include <algorithm>
#include <numbers>

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/WheelRaycaster.h"

namespace engine::detail {
namespace {

// Tyre grip: the largest push along or across the ground, as a share of the wheel's load.
constexpr float kTyreGrip = 1.2f;
// How much of the sideways grip tips the car; below 1 keeps cars from rolling over in turns.
constexpr float kRollInfluence = 0.1f;
// Bullet's spring and damper act per unit of the car's mass and are applied once per step:
// beyond these (for a 0.02 s step) light cars would rock on their wheels and bounce ever
// higher. Cars of a tonne or more stay below them with the default spring and damper.
constexpr float kMaxSpringPerStepSquared = 0.025f;
constexpr float kMaxDamperPerStep = 0.1f;
constexpr float kMinWheelRadius = 0.01f;

// The wheel's centre in the world, from the local poses between it and the car: the car's
// move in each step leaves the wheel's own world pose stale, and recomputing it costs more.
glm::vec3 WheelCentre(const Transform& car, const WheelCollider& wheel) {
  glm::vec3 point = wheel.center;
  for (const Transform* t = &wheel.transform(); t != &car; t = t->parent()) {
    if (!t) return wheel.transform().TransformPoint(wheel.center);  // no longer under the car
    point = t->localPosition() + t->localRotation() * (t->localScale() * point);
  }
  return car.TransformPoint(point);
}

}  // namespace

CarVehicle::CarVehicle(btDynamicsWorld& world, btRigidBody& chassis, const Transform& car,
                       const std::vector<WheelCollider*>& wheels)
    : chassis_(chassis), car_(car), raycaster_(std::make_unique<WheelRaycaster>(world, chassis)) {
  const btRaycastVehicle::btVehicleTuning tuning;
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &chassis_, raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);  // right X, up Y, forward Z
  // With the suspension pointing down and the axle along -X, Bullet's forward is +Z and a
  // positive steering angle turns it towards +X.
  const btVector3 down(0, -1, 0);
  const btVector3 axle(-1, 0, 0);
  for (WheelCollider* wheel : wheels) {
    vehicle_->addWheel(btVector3(0, 0, 0), down, axle, wheel->suspensionDistance, wheel->radius, tuning, false);
    wheel->vehicle_ = this;
    wheel->wheelIndex_ = static_cast<int>(wheels_.size());
    wheels_.emplace_back(wheel);
  }
  // A sleeping chassis would store up the springs' pushes and leap when woken.
  chassis_.setActivationState(DISABLE_DEACTIVATION);
  ApplySettings(step_);
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) vehicle_->updateWheelTransform(i, false);
}

CarVehicle::~CarVehicle() {
  for (const Ptr<WheelCollider>& wheel : wheels_)
    if (wheel) {
      wheel->vehicle_ = nullptr;
      wheel->wheelIndex_ = -1;
    }
}

void CarVehicle::Update(float step) {
  ApplySettings(step);
  GatherGround();
  // Before the step rather than as Bullet's after-step action: the springs' push then meets
  // this step's gravity, so a car at rest reads a speed of zero.
  vehicle_->updateVehicle(step);
  raycaster_->Forget();
}

void CarVehicle::GatherGround() {
  // Each wheel's ray as the vehicle casts it: from its hard point along its suspension, as
  // far as the spring's rest length and the tyre.
  const btTransform& chassisToWorld = chassis_.getCenterOfMassTransform();
  btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 max = -min;
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    const btWheelInfo& info = vehicle_->getWheelInfo(i);
    const btVector3 from = chassisToWorld(info.m_chassisConnectionPointCS);
    const btVector3 to = from + (chassisToWorld.getBasis() * info.m_wheelDirectionCS) *
                                    (info.getSuspensionRestLength() + info.m_wheelsRadius);
    min.setMin(from);
    min.setMin(to);
    max.setMax(from);
    max.setMax(to);
  }
  raycaster_->Gather(min, max);
}

void CarVehicle::ApplySettings(float step) {
  step_ = step;
  const float mass = chassis_.getInvMass() > 0 ? 1.0f / chassis_.getInvMass() : 1.0f;
  const btTransform chassisToWorld = chassis_.getWorldTransform();
  const btTransform worldToChassis = chassisToWorld.inverse();
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    const WheelCollider* wheel = wheels_[static_cast<std::size_t>(i)].get();
    btWheelInfo& info = vehicle_->getWheelInfo(i);
    if (!wheel) {  // destroyed; the car is rebuilt before its next step
      info.m_engineForce = 0;
      info.m_brake = 0;
      continue;
    }
    const float radius = std::max(wheel->radius, kMinWheelRadius);
    const float travel = std::max(wheel->suspensionDistance, 0.0f);
    info.m_chassisConnectionPointCS = worldToChassis * ToBullet(WheelCentre(car_, *wheel));
    info.m_wheelsRadius = radius;
    info.m_suspensionRestLength1 = travel;
    info.m_maxSuspensionTravelCm = travel * 100.0f;
    info.m_suspensionStiffness = std::min(wheel->suspensionSpring / mass, kMaxSpringPerStepSquared / (step * step));
    const float damping = std::min(wheel->suspensionDamper / mass, kMaxDamperPerStep / step);
    info.m_wheelsDampingCompression = damping;
    info.m_wheelsDampingRelaxation = damping;
    info.m_frictionSlip = kTyreGrip;
    info.m_rollInfluence = kRollInfluence;
    info.m_maxSuspensionForce = Mathf::Infinity;
    info.m_steering = wheel->steerAngle * Mathf::Deg2Rad;
    if (wheel->brakeTorque > 0) {
      // Bullet's brake is the largest impulse that may stop the wheel in one step.
      info.m_engineForce = 0;
      info.m_brake = wheel->brakeTorque / radius * step;
    } else {
      info.m_engineForce = wheel->motorTorque / radius;
      info.m_brake = 0;
    }
  }
}

void CarVehicle::WheelPose(int index, glm::vec3& position, glm::quat& rotation) const {
  vehicle_->updateWheelTransform(index, false);
  const btTransform& pose = vehicle_->getWheelInfo(index).m_worldTransform;
  position = ToGlm(pose.getOrigin());
  rotation = ToGlm(pose.getRotation());
}

float CarVehicle::WheelRpm(int index) const {
  const float radiansPerSecond = vehicle_->getWheelInfo(index).m_deltaRotation / step_;
  return radiansPerSecond * 60.0f / (2.0f * std::numbers::pi_v<float>);
}

bool CarVehicle::WheelGrounded(int index) const { return vehicle_->getWheelInfo(index).m_raycastInfo.m_isInContact; }

}  // namespace engine::detail
