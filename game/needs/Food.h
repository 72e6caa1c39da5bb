#pragma once
// Loose food lying on a food place. Free; eaten whole. Its destruction, whatever the
// cause, tells the food manager which place is empty again.
#include "engine/core/Event.h"
#include "engine/particles/ParticleSystem.h"
#include "game/targets/Target.h"

class Food : public Target {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    Target::DeclareFields(f);
    f("feedAmount", &Food::feedAmount)("highlightParticle", &Food::highlightParticle);
  }

  // The place (the food's parent) that has just lost its food; null for food without one.
  static inline engine::Event<engine::Transform*> onFoodPlaceFreed;

  float feedAmount = 5;
  engine::Ptr<engine::ParticleSystem> highlightParticle;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;
};
