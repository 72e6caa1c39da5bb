#include "game/cat/CatController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::Mathf;
using engine::Vec;

namespace {
// How far above the feet the ground rays start, and how far below that the ground may be.
constexpr float kRayLift = 0.25f;
constexpr float kAirCheckLength = 0.5f;
constexpr float kAlignRate = 5;
}  // namespace

void CatController::DeclareDependencies(engine::DependencyList& d) { d.Optional(&CatController::targetNotices_); }

void CatController::Start() {
  rb = GetComponent<engine::Rigidbody>();
  ENGINE_ASSERT(rb, "a cat's object has a Rigidbody");
  animator = GetComponent<engine::Animator>();
  currentHealth = maxHealth;
  // Each cat its own draws, seeded from the run's: when it meows moves nothing else.
  voiceRandom = &engine::Random::Stream("cat voice " + gameObject().name);
}

void CatController::ApplyInput(float x, float y, bool isCrouching, bool isJumping, bool isAttacking) {
  xInput = x;
  yInput = y;
  crouching = isCrouching;
  jumping = isJumping;
  attacking = isAttacking;
}

void CatController::AddForceToJump() { rb->AddForce(transform().up() * jumpForce, engine::ForceMode::Impulse); }

bool CatController::IsVisible() const {
  // The walk moves the body by MovePosition, which leaves its physics velocity alone.
  const glm::vec3 motion = rb->velocity() + transform().forward() * currentSpeed;
  return visibility && glm::length(motion) > 1;
}

void CatController::Update() {
  if (!isAlive) return;
  const bool inAir = IsInAir();
  Move(inAir);
  Jump(inAir);
  Attack(inAir);
}

void CatController::FixedUpdate() {
  const engine::Transform& t = transform();
  rb->MovePosition(t.position() + t.forward() * currentSpeed * engine::Time::fixedDeltaTime());
  rb->MoveRotation(t.rotation());
}

void CatController::MaybeMeow() {
  if (!voiceSource || voiceSource->isPlaying()) return;
  // A chance per second of game time, so the same cat meows as often at any frame rate.
  const float chance = 1.0f - std::exp(-std::max(idleVoiceRate, 0.0f) * engine::Time::deltaTime());
  if (voiceRandom->value() >= chance) return;
  voiceSource->Play();
  ++idleVoices;
}

void CatController::Move(bool inAir) {
  if (isInAttack) return;
  const float s = crouching ? crouchSpeed : defaultSpeed;
  if (yInput > 0) {
    currentSpeed = Mathf::Clamp(yInput * s, -1.0f, yInput * defaultSpeed);
  } else if (yInput < 0) {
    // Added once per frame on purpose: backward input brakes within a frame or two.
    currentSpeed = Mathf::Clamp(currentSpeed + yInput * s, -1.0f, defaultSpeed);
  } else {
    currentSpeed = 0;
    MaybeMeow();
  }
  transform().Rotate({0, rotateSpeed * xInput * engine::Time::deltaTime(), 0}, engine::Space::Self);
  if (inAir) {
    visibility = true;
    return;
  }
  animator->SetBool("Crouching", crouching);
  animator->SetFloat("WalkX", xInput);
  animator->SetFloat("WalkY", yInput);
  visibility = !crouching;
  RotateOnCollision();
}

glm::vec3 CatController::AirCheckOrigin() const { return transform().position() + Vec::Up * kRayLift; }

bool CatController::IsInAir() {
  if (disableAirCheck) return false;
  const bool grounded = engine::Physics::Raycast(AirCheckOrigin(), Vec::Down, kAirCheckLength, groundMask,
                                                 engine::QueryTriggerInteraction::Ignore);
  animator->SetBool("IsInAir", !grounded);
  return !grounded;
}

void CatController::RotateOnCollision() {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(AirCheckOrigin(), Vec::Down, hit, std::numeric_limits<float>::max(), groundMask))
    return;
  engine::Transform& t = transform();
  const glm::quat goal = engine::Quat::FromToRotation(t.up(), hit.normal) * t.rotation();
  t.SetRotation(engine::Quat::Lerp(t.rotation(), goal, engine::Time::deltaTime() * kAlignRate));
}

void CatController::Jump(bool inAir) {
  if (jumping && !inAir) {
    animator->SetTrigger("Jump");
    jumping = false;
  }
}

void CatController::Attack(bool inAir) {
  if (inAir) return;
  if (!crouching && aimHasTarget) LoseAim();  // stood up: the aim is over
  if (crouching) {
    if (DamageableTarget* found = CheckForSpecialAttack()) {
      target = found;
      if (attacking) {
        PerformSpecialAttack(*found);
        attacking = false;
        return;
      }
    }
  }
  if (!attacking) return;
  if (target && Vec::Distance(transform().position(), target->transform().position()) <= normalAttackDistance)
    animator->SetTrigger("Attack");
  attacking = false;
}

DamageableTarget* CatController::CheckForSpecialAttack() {
  DamageableTarget* found = nullptr;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(raycastPoint->position(), transform().forward(), hit, specialAttackDistance))
    found = hit.collider->gameObject().GetComponent<DamageableTarget>();
  if (!found) found = TargetWhoseVolumeTheAimIsIn();
  if (found) {
    aimHasTarget = true;
    if (targetNotices_) targetNotices_->onPlayerEnter.Raise();
    return found;
  }
  if (aimHasTarget) LoseAim();
  return nullptr;
}

DamageableTarget* CatController::TargetWhoseVolumeTheAimIsIn() const {
  // A ray never hits a volume it starts in, so a pigeon on a bench within its own volume's
  // reach would go unseen behind the seat the ray meets.
  const glm::vec3 from = transform().position();
  glm::vec3 ahead = transform().forward();
  ahead.y = 0;
  ahead = Vec::Normalized(ahead);
  DamageableTarget* nearest = nullptr;
  float nearestDistance = specialAttackDistance;
  for (engine::Collider* volume : engine::Physics::OverlapSphere(raycastPoint->position(), kAimPointRadius,
                                                                 engine::Layers::DefaultRaycastLayers())) {
    auto* candidate = volume->gameObject().GetComponent<DamageableTarget>();
    if (!candidate || &candidate->gameObject() == &gameObject()) continue;
    glm::vec3 to = candidate->transform().position() - from;
    to.y = 0;
    const float distance = glm::length(to);
    if (distance > nearestDistance || glm::dot(ahead, Vec::Normalized(to)) < kAimConeCos) continue;
    nearest = candidate;
    nearestDistance = distance;
  }
  return nearest;
}

void CatController::LoseAim() {
  // Once, when the target is left: every frame would stop the attack button's pulse at a
  // bowl the cat stands at.
  aimHasTarget = false;
  if (targetNotices_) targetNotices_->onPlayerExit.Raise();
}

void CatController::FaceOnTheLevel(const glm::vec3& point) {
  // Turned about its up only: a body tipped towards a bird on a bench would jump backwards.
  glm::vec3 to = point - transform().position();
  to.y = 0;
  if (glm::dot(to, to) > 1e-10f) transform().SetForward(glm::normalize(to));
}

void CatController::PerformSpecialAttack(DamageableTarget& leapTarget) {
  FaceOnTheLevel(leapTarget.transform().position());
  animator->SetTrigger("Jump");
  StartCoroutine(FlyTowardsTarget(&leapTarget));
}

engine::Task CatController::FlyTowardsTarget(engine::Ptr<DamageableTarget> leapTarget) {
  // The impulse comes from the jump state's hook; the leap starts once the cat is off the ground.
  while (!IsInAir()) co_await engine::NextFrame();
  disableAirCheck = true;
  const float height = transform().position().y;
  // A target gone mid-leap ends the leap at once, without a strike.
  while (leapTarget) {
    const glm::vec3 goal = leapTarget->transform().position();
    glm::vec3 position = transform().position();
    if (Vec::Distance(position, goal) <= normalAttackDistance) {
      leapStruck = leapTarget;
      animator->SetTrigger("Attack");
      break;
    }
    const float t = Mathf::Clamp01(specialAttackSpeed * engine::Time::deltaTime());
    position = {Mathf::LerpUnclamped(position.x, goal.x, t), height, Mathf::LerpUnclamped(position.z, goal.z, t)};
    transform().SetPosition(position);
    FaceOnTheLevel(goal);
    co_await engine::NextFrame();
  }
  disableAirCheck = false;
}

void CatController::EndStrike() {
  isInAttack = false;
  const engine::Ptr<DamageableTarget> pounced = std::exchange(leapStruck, nullptr);
  DamageableTarget* struck = pounced ? pounced.get() : target.get();
  if (!struck) return;
  if (attackSource && !attackSource->isPlaying()) attackSource->Play();
  if (pounced || Vec::Distance(transform().position(), struck->transform().position()) <= normalAttackDistance)
    struck->ReceiveDamage(static_cast<int>(attackDamage));
}

void CatController::ReceiveDamage(float damage, const std::string& deathReason) {
  if (!isAlive) return;
  currentHealth -= damage;
  if (damagedSource && !damagedSource->isPlaying()) damagedSource->Play();
  if (currentHealth <= 0) Die(deathReason);
  currentHealth = Mathf::Clamp(currentHealth, 0.0f, maxHealth);
  onCatHealthChanged.Raise(currentHealth, maxHealth);
}

void CatController::Die(const std::string& reason) {
  // A second cause arriving while dead would leave the trigger set, and the cat would die
  // again right after a revive.
  if (!isAlive) return;
  isAlive = false;
  causeOfDeath = reason;
  currentSpeed = 0;  // it falls where it is, rather than sliding on until it hits something
  animator->SetTrigger("Die");
  onCatDieReason.Raise(causeOfDeath);
}

void CatController::Revive() {
  animator->SetTrigger("Revive");
  isAlive = true;
  causeOfDeath.clear();
  ++revivals;
  currentHealth = maxHealth;
  reviveGraceEnds = engine::Time::time() + kReviveGrace;
}

bool CatController::IsInReviveGrace() const { return isAlive && engine::Time::time() < reviveGraceEnds; }

void CatController::Eat() { animator->SetTrigger("Eat"); }
void CatController::Drink() { animator->SetTrigger("Drink"); }
void CatController::Sleep() { animator->SetTrigger("Sleep"); }
