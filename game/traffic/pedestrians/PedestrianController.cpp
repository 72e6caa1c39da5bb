#include "game/traffic/pedestrians/PedestrianController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "game/traffic/pedestrians/PedestrianNavigator.h"
#include "game/traffic/pedestrians/WalkerSteering.h"

namespace {
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}  // namespace

void PedestrianController::SetDestination(const glm::vec3& point) {
  destination = point;
  reachedDestination = false;
}

bool PedestrianController::IsCar(const engine::GameObject& root) {
  // The traffic cars carry "TrafficAI" so that their sensors find each other; any other
  // vehicle that may run people over carries "CarAI".
  return root.CompareTag("CarAI") || root.CompareTag("TrafficAI");
}

void PedestrianController::Start() {
  rb = GetComponent<engine::Rigidbody>();
  animator_ = GetComponent<engine::Animator>();
  walkSpeed = engine::Random::Stream("traffic").Range(minWalkSpeed, maxWalkSpeed);
}

void PedestrianController::FixedUpdate() {
  if (!isAlive) return;
  const glm::vec3 position = rb->position();
  const glm::vec3 toDestination = destination - position;
  if (glm::dot(toDestination, toDestination) < 1e-10f) return;
  const glm::vec3 offset{toDestination.x, 0.0f, toDestination.z};
  if (const float distance = glm::length(offset); distance >= stopDistance) {
    reachedDestination = false;
    const WalkerSteering around(position, radius_, surroundings_.Near(gameObject(), position, radius_, height_));
    const glm::quat facing = engine::Quat::LookRotation(around.Heading(offset / distance), kUp);
    const glm::quat turned =
        engine::Quat::RotateTowards(rb->rotation(), facing, turnSpeed * engine::Time::fixedDeltaTime());
    rb->MovePosition(position + around.Clear((turned * kForward) * (walkSpeed * engine::Time::fixedDeltaTime())));
    rb->MoveRotation(turned);
    SetWalking(true);
  } else {
    reachedDestination = true;
    SetWalking(false);
  }
}

void PedestrianController::SetWalking(bool walking) {
  if (walking == walking_ || !animator_) return;
  walking_ = walking;
  animator_->SetFloat("Speed", walking ? walkSpeed : 0.0f);
}

void PedestrianController::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) HitBy(collision.gameObject->transform().root()->gameObject());
}

void PedestrianController::OnTriggerEnter(engine::Collider& other) { HitBy(other.transform().root()->gameObject()); }

void PedestrianController::HitBy(const engine::GameObject& root) {
  if (!IsCar(root)) return;
  if (isAlive) {
    onKnockedDown.Raise(this);
    wasKinematic_ = rb && rb->isKinematic();
  }
  isAlive = false;
  SetWalking(false);
  if (animator_) animator_->SetTrigger("Death");
  // One fall at a time: an earlier one's getting up would cut this one short.
  StopCoroutine(knockDown_);
  knockDown_ = StartCoroutine(KnockDown());
}

engine::Task PedestrianController::KnockDown() {
  co_await engine::WaitForSeconds(kKnockDownDelay);
  float t = 0;
  const glm::quat fallen = transform().rotation();
  while (t < kStandUpDuration) {
    transform().SetRotation(engine::Quat::Lerp(fallen, engine::Quat::Identity(), t / kStandUpDuration));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  auto* capsule = GetComponent<engine::CapsuleCollider>();
  if (capsule) capsule->SetEnabled(false);
  rb->SetIsKinematic(true);

  co_await engine::WaitForSeconds(kLieTime);
  while (!RoomToGetUp()) co_await engine::WaitForSeconds(kRoomCheckInterval);
  if (animator_) animator_->SetTrigger("GetUp");
  co_await engine::WaitForSeconds(kGetUpDuration);
  rb->SetIsKinematic(wasKinematic_);
  if (capsule) capsule->SetEnabled(true);
  isAlive = true;
}

// Not up into someone who is stepping over it, or the cat sitting by it. (A function, not a
// lambda in the coroutine: GCC refuses a frame holding a lambda in a batched build.)
bool PedestrianController::RoomToGetUp() {
  const glm::vec3 feet = transform().position();
  return !WalkerSteering(feet, radius_, WalkerSteering::LookAround(gameObject(), feet, radius_, height_)).Overlapped();
}

// Out of sight, a pedestrian stands still: nobody sees it walk, and the physics step is spared.
void PedestrianController::OnBecameVisible() {
  SetEnabled(true);
  if (auto* navigator = GetComponent<PedestrianNavigator>()) navigator->SetEnabled(true);
}

void PedestrianController::OnBecameInvisible() {
  SetEnabled(false);
  if (auto* navigator = GetComponent<PedestrianNavigator>()) navigator->SetEnabled(false);
}
