#pragma once
// A sleeping place, never used up; a sleep fills the sleep need.
#include "engine/particles/ParticleSystem.h"
#include "game/targets/Target.h"

class Bed : public Target {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    Target::DeclareFields(f);
    f("highlightParticle", &Bed::highlightParticle);
  }

  engine::Ptr<engine::ParticleSystem> highlightParticle;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
