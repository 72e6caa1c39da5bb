#pragma once
// The character controller of a cat (the player's and the rival's). A driver writes five
// inputs each frame through ApplyInput; from them the controller sets the forward speed,
// turns the cat, keeps it aligned with the ground, starts jumps and attacks and feeds the
// animator. The physics step carries the body forward at currentSpeed.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/targets/DamageableTarget.h"
#include "game/targets/TargetNotices.h"

class CatController : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("raycastPoint", &CatController::raycastPoint);
    f("attackSource", &CatController::attackSource)("voiceSource", &CatController::voiceSource)(
        "damagedSource", &CatController::damagedSource)("groundMask", &CatController::groundMask)(
        "idleVoiceRate", &CatController::idleVoiceRate)("target", &CatController::target);
    f.InRange("specialAttackSpeed", &CatController::specialAttackSpeed, 0.0f, 100.0f)
        .InRange("specialAttackDistance", &CatController::specialAttackDistance, 0.0f, 50.0f)
        .InRange("normalAttackDistance", &CatController::normalAttackDistance, 0.0f, 50.0f)
        .InRange("maxHealth", &CatController::maxHealth, 1.0f, 100000.0f)
        .InRange("attackDamage", &CatController::attackDamage, 0.0f, 100000.0f)
        .InRange("defaultSpeed", &CatController::defaultSpeed, 0.0f, 50.0f)
        .InRange("crouchSpeed", &CatController::crouchSpeed, 0.0f, 50.0f)
        .InRange("rotateSpeed", &CatController::rotateSpeed, 0.0f, 10000.0f)
        .InRange("jumpForce", &CatController::jumpForce, 0.0f, 100.0f);
  }

  // Once the fallen cat has lain a moment (the death state says so): the death panel's cue.
  engine::Event<> onCatDie;
  // Why the cat dies, as it dies.
  engine::Event<const std::string&> onCatDieReason;
  engine::Event<float, float> onCatHealthChanged;
  // A state that takes the cat out of its drivers' hands has begun (the DisableUserInput
  // hook): a driver other than the player's input (the rival's) switches itself off.
  engine::Event<> onDriversDismissed;

  engine::Ptr<engine::Transform> raycastPoint;
  engine::Ptr<engine::AudioSource> attackSource;
  engine::Ptr<engine::AudioSource> voiceSource;
  engine::Ptr<engine::AudioSource> damagedSource;
  float specialAttackSpeed = 1;
  float specialAttackDistance = 3;
  float normalAttackDistance = 1;
  float maxHealth = 65;
  float attackDamage = 7;
  float defaultSpeed = 4;
  float crouchSpeed = 2;
  float rotateSpeed = 90;
  float jumpForce = 3;
  // Idle meows per second of game time while standing still and quiet (on average).
  float idleVoiceRate = 0.1f;
  engine::LayerMask groundMask = engine::LayerMask::Everything();
  engine::Ptr<engine::Animator> animator;
  engine::Ptr<engine::Rigidbody> rb;
  float currentHealth = 0;
  float xInput = 0;
  float yInput = 0;
  bool crouching = false;
  bool jumping = false;
  bool attacking = false;
  float currentSpeed = 0;
  bool visibility = true;
  bool isAlive = true;
  bool disableAirCheck = false;
  engine::Ptr<DamageableTarget> target;

  void ApplyInput(float x, float y, bool isCrouching, bool isJumping, bool isAttacking);
  void AddForceToJump();
  bool IsVisible() const;
  bool IsInAir();

  // The strike's animation: begun when its state is entered, and when it is left the blow
  // lands on the target if it is still within reach (a leap's on what it came down beside).
  void BeginStrike() { isInAttack = true; }
  void EndStrike();
  bool IsStriking() const { return isInAttack; }
  // Stands the cat still at once (a driver taking over starts from rest).
  void StopMoving() { currentSpeed = 0; }
  // deathReason: what the cat dies of, should this blow kill it.
  void ReceiveDamage(float damage, const std::string& deathReason);
  // The one way to die; a dead cat does not die again, and keeps its first reason.
  void Die(const std::string& reason);
  void Revive();
  void Eat();
  void Drink();
  void Sleep();
  void SetCurrentTarget(DamageableTarget* newTarget) { target = newTarget; }
  bool IsAlive() const { return isAlive; }
  // What the cat died of; empty while it lives.
  const std::string& DeathReason() const { return causeOfDeath; }
  // Idle meows started since the cat was created.
  int IdleVoices() const { return idleVoices; }
  // How often the cat has been revived; a death announced late checks it is still the same death.
  int Revivals() const { return revivals; }
  // For kReviveGrace seconds after a revive the cat gets up and away: cars stop for it and
  // their bumpers do not hurt it (it lies where it was run over, often against the car).
  static constexpr float kReviveGrace = 4;
  // A target the aim's point stands in counts while within 15 degrees of straight ahead.
  static constexpr float kAimConeCos = 0.9659f;
  static constexpr float kAimPointRadius = 0.02f;
  bool IsInReviveGrace() const;

  // The scene's target notices, told of the crouching aim's target; none outside the game scene.
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // inAir: this frame's ground check, made once in Update (turning moves no ray).
  void Move(bool inAir);
  // Standing still: now and then the idle voice (idleVoiceRate).
  void MaybeMeow();
  void Jump(bool inAir);
  void Attack(bool inAir);
  void RotateOnCollision();
  DamageableTarget* CheckForSpecialAttack();
  // Among the targets whose volumes hold the aim's point, the nearest lying ahead.
  DamageableTarget* TargetWhoseVolumeTheAimIsIn() const;
  void LoseAim();
  void PerformSpecialAttack(DamageableTarget& leapTarget);
  void FaceOnTheLevel(const glm::vec3& point);
  engine::Task FlyTowardsTarget(engine::Ptr<DamageableTarget> leapTarget);
  glm::vec3 AirCheckOrigin() const;

  bool isInAttack = false;  // between BeginStrike and EndStrike
  TargetNotices* targetNotices_ = nullptr;
  bool aimHasTarget = false;  // the crouching aim found a target in its last check
  // The target a leap landed beside: its strike hits it even if it has scurried on (or left
  // the cat's target slot) by the time the strike's animation ends.
  engine::Ptr<DamageableTarget> leapStruck;
  int revivals = 0;
  std::string causeOfDeath;
  int idleVoices = 0;
  engine::RandomStream* voiceRandom = nullptr;  // set at Start
  double reviveGraceEnds = 0;                   // game time
};
