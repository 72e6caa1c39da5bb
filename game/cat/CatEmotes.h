#pragma once
// Emote animations: keys R, T, Y, U, I, O fire the first six emote triggers; the on-screen
// "Emote" button plays them one after another.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

class CatEmotes : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("animatorTriggers", &CatEmotes::animatorTriggers);
  }
  template <class M>
  static void DeclareMethods(M& m) {
    // Scene data may name the method: it keeps its first spelling.
    m("PlayAnimationsSequentally", &CatEmotes::PlayAnimationsSequentially);
  }

  std::vector<std::string> animatorTriggers;
  engine::Ptr<engine::Animator> animator;
  int currentAnimationIndex = 0;

  // Advances first, so the first press plays entry 1.
  void PlayAnimationsSequentially();

  void Start() override;
  void Update() override;
};
