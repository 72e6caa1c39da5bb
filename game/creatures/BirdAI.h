#pragma once
// A pigeon on its perch. When the player's cat enters its volume the pigeon becomes the
// cat's target, and if the cat is noticeable at that moment (see CatController::IsVisible)
// it flies off diagonally upwards for 5 seconds, out of reach, then snaps back to its perch.
// A cat that enters unnoticed is not checked again until it leaves and enters anew. Any
// strike kills it, leaving its drop where it was.
#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Template.h"
#include "game/cat/CatController.h"
#include "game/targets/DamageableTarget.h"

class Food;

class BirdAI : public DamageableTarget {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DamageableTarget::DeclareFields(f);
    f.Required("drop", &BirdAI::drop);
  }

  static constexpr float kFlightSeconds = 5;

  engine::TemplateOf<Food> drop;  // what the bird leaves to eat
  float speed = 3;                // not scene data
  engine::Ptr<engine::Animator> animator;
  engine::Ptr<CatController> catController;
  glm::vec3 initialPosition{0.0f};
  float flyTime = 0;
  engine::Ptr<engine::SphereCollider> col;
  bool startedFly = false;
  engine::Coroutine process;

  void ReceiveDamage(int damage) override;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Task ProcessAI();
  // One frame of flight; the last one puts the pigeon back and ends the task.
  void Fly();
};
