#include "game/traffic/cars/TrafficAI.h"

#include <cmath>
#include <functional>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneDataError.h"
#include "game/cat/CatController.h"

namespace {
// A cat run over, or revived where it was: the driver waits longer for it.
bool HitCatWaiting(const CatController& cat) { return !cat.IsAlive() || cat.IsInReviveGrace(); }

bool IsTrafficCar(const engine::GameObject& object) {
  return object.transform().root()->gameObject().CompareTag("TrafficAI");
}

// Another car; the cat straight ahead, as a driver stops for a cat sitting in the road; or,
// beside the way too, a cat lying dead on the road or just getting up from it: no driver
// pushes a body along or runs over a cat that has only now been brought back.
bool IsObstacle(const engine::GameObject& root, bool beside) {
  if (root.CompareTag("TrafficAI")) return true;
  const auto* cat = root.CompareTag("Player") ? root.GetComponent<CatController>() : nullptr;
  return cat && (!beside || HitCatWaiting(*cat));
}
}  // namespace

void TrafficAI::SetTarget(engine::Transform* node) {
  target = node;
  reachedTarget = false;
}

float TrafficAI::SteerAngleFor(float bearingDegrees) {
  return engine::Mathf::Clamp(bearingDegrees * kSteerPerDegree, -1.0f, 1.0f) * kMaxSteerAngle;
}

void TrafficAI::Start() {
  wheels.clear();
  wheelMeshes.clear();
  for (engine::WheelCollider* wheel : gameObject().GetComponentsInChildren<engine::WheelCollider>(true)) {
    wheels.emplace_back(wheel);
    if (wheel->transform().childCount() > 0) wheelMeshes.emplace_back(wheel->transform().GetChild(0));
  }
  rb = GetComponent<engine::Rigidbody>();
  if (wheels.size() < kPosedWheels || wheelMeshes.size() < wheels.size() || !rb)
    throw engine::ObjectDataError(gameObject(),
                                  "a car needs a Rigidbody and four or more WheelColliders, each with its model as "
                                  "first child");
}

void TrafficAI::FixedUpdate() {
  if (!target) return;
  const glm::vec3 local = transform().InverseTransformPoint(target->position());
  const float steer = SteerAngleFor(std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg);
  for (const auto& wheel : wheels) wheel->motorTorque = moveSpeed;
  for (const auto& wheel : frontWheels) wheel->steerAngle = steer;
  if (glm::distance(transform().position(), target->position()) < targetThreshold) reachedTarget = true;

  if (const engine::Transform* obstacle = SenseAhead()) {
    // After an accident the driver waits a while, so that a revived cat can get out of the way.
    const auto* cat = obstacle->gameObject().GetComponent<CatController>();
    const bool accident = cat && obstacle->gameObject().CompareTag("Player") && HitCatWaiting(*cat);
    avoidOtherCarTime = engine::Time::time() + (accident ? kAccidentWait : brakeHoldTime);
    yieldingTo_ = obstacle;
  }
  const bool braking = IsBraking();
  if (!braking) yieldingTo_ = nullptr;
  moveSpeed = braking ? moveSpeed * 0.01f : kFullTorque;
  for (const auto& wheel : wheels) wheel->brakeTorque = braking ? kFullBrake : 0.0f;
}

bool TrafficAI::IsBraking() const { return engine::Time::time() < avoidOtherCarTime; }

bool TrafficAI::BrakingForCat() const {
  return IsBraking() && yieldingTo_ && yieldingTo_->gameObject().CompareTag("Player");
}

const engine::Transform* TrafficAI::Sense(const glm::vec3& center, float radius, bool beside) const {
  const engine::Transform* own = &transform();
  // The road under the sensor is never in the way, and testing the sphere against it costs
  // more than the rest of the query.
  for (engine::Collider* collider : engine::Physics::OverlapSphere(center, radius, ~engine::Layers::GetMask("Ground"),
                                                                   engine::QueryTriggerInteraction::Ignore)) {
    const engine::Transform* root = collider->transform().root();
    if (root == own || !IsObstacle(root->gameObject(), beside)) continue;
    // A car beside the way that already waits for this one is passed, so that two cars at a
    // crossing do not wait for each other; one straight ahead is always waited for (driving
    // on would run into it).
    const auto* other = beside ? root->gameObject().GetComponent<TrafficAI>() : nullptr;
    if (other && other->yieldingTo_ == own) continue;
    return root;
  }
  return nullptr;
}

const engine::Transform* TrafficAI::SenseAhead() const {
  if (forwardSensorPos)
    if (const auto* seen = Sense(forwardSensorPos->position(), kForwardSensorRadius, false)) return seen;
  if (rightSensorPos)
    if (const auto* seen = Sense(rightSensorPos->position(), kSideSensorRadius, true)) return seen;
  if (leftSensorPos) return Sense(leftSensorPos->position(), kSideSensorRadius, true);
  return nullptr;
}

// Once a frame after the physics steps, so that the models show the wheels where they are drawn.
void TrafficAI::LateUpdate() {
  for (std::size_t i = 0; i < kPosedWheels && i < wheels.size(); ++i) {
    glm::vec3 position;
    glm::quat rotation;
    wheels[i]->GetWorldPose(position, rotation);
    if (wheelMeshes[i]) wheelMeshes[i]->SetPositionAndRotation(position, rotation);
  }
}

void TrafficAI::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  const bool otherCar = IsTrafficCar(*collision.gameObject);
  // A car-to-car contact reaches both cars: it is counted once, by the lower of the two.
  if (otherCar && std::less<>()(collision.gameObject->transform().root(), &transform())) return;
  const bool solid = collision.collider && collision.collider->IsStatic() &&
                     collision.collider->gameObject().layer != engine::Layers::NameToLayer("Ground");
  if (otherCar || solid) onCarCollision.Raise(this);
}
