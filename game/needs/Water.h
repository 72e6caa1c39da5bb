#pragma once
// A free drinking place, never used up. The cat drinks standing at drinkPosition.
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/targets/Target.h"

class Water : public Target {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    Target::DeclareFields(f);
    // The key keeps the scene files' spelling.
    f("thristAmount", &Water::thirstAmount)("drinkPosition", &Water::drinkPosition)("ps", &Water::ps);
  }

  float thirstAmount = 5;
  engine::Ptr<engine::Transform> drinkPosition;
  engine::Ptr<engine::ParticleSystem> ps;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
