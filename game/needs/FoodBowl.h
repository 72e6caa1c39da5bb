#pragma once
// A paid food bowl in front of the pet shop; never used up.
#include "engine/particles/ParticleSystem.h"
#include "game/needs/PaidInteractable.h"

class FoodBowl : public PaidInteractable {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    PaidInteractable::DeclareFields(f);
    f("feedAmount", &FoodBowl::feedAmount)("highlightParticle", &FoodBowl::highlightParticle);
  }

  float feedAmount = 5;
  engine::Ptr<engine::ParticleSystem> highlightParticle;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
