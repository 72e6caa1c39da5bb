#pragma once
// A paid water bowl in front of the pet shop; never used up.
#include "engine/particles/ParticleSystem.h"
#include "game/needs/PaidInteractable.h"

class WaterBowl : public PaidInteractable {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    PaidInteractable::DeclareFields(f);
    // The key keeps the scene files' spelling.
    f("thristAmount", &WaterBowl::thirstAmount)("highlightParticle", &WaterBowl::highlightParticle);
  }

  float thirstAmount = 5;
  engine::Ptr<engine::ParticleSystem> highlightParticle;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
