#pragma once
// A mouse: scurries about the point where it first ran, within 2 units of it and at its
// height, facing where it goes. The player's cat that comes close may strike it; any strike
// kills it, leaving its drop where it was. It moves by its transform, not by physics.
#include "engine/scene/Template.h"
#include "game/targets/DamageableTarget.h"

class Food;

class MouseAI : public DamageableTarget {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DamageableTarget::DeclareFields(f);
    f.Required("drop", &MouseAI::drop);
  }

  static constexpr float kWanderRadius = 2;
  static constexpr float kArrivedDistance = 1;
  static constexpr float kApproachRate = 0.5f;  // of the remaining way, per second

  engine::TemplateOf<Food> drop;  // what the mouse leaves to eat
  glm::vec3 target{0.0f};
  glm::vec3 initialPosition{0.0f};

  // Any damage kills: the drop appears upright where the mouse was, and the mouse goes.
  void ReceiveDamage(int damage) override;
  // A new point to run to, near the start point.
  void GetTarget();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
