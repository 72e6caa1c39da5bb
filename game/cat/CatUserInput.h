#pragma once
// Reads the keyboard and the on-screen controls every frame and hands the sums, each
// clamped to [-1, 1], to the cat's controller. Switched off (by animation hooks, by the walk to food) the controller
// keeps the last inputs it was given.
#include "engine/core/Component.h"
#include "game/cat/CatController.h"
#include "game/cat/CatEmotes.h"

class CatUserInput : public engine::Component {
 public:
  engine::Ptr<CatController> controller;
  engine::Ptr<CatEmotes> emotes;

  // Whether the player steers with any device: keyboard, on-screen stick or game pad.
  static bool IsSteering();

  void Start() override;
  void Update() override;
};
