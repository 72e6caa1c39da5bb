#pragma once
#include "engine/core/Component.h"
#include "engine/scene/SceneNames.h"
#include "engine/ui/TapHandler.h"

// Switches to another scene: an interface element when tapped, a trigger volume (a door)
// when the player's cat walks in.
class LoadScene : public engine::Component, public engine::TapHandler {
 public:
  void OnTap() override;
  void OnTriggerEnter(engine::Collider& other) override;

  template <class F>
  static void DeclareFields(F& f) {
    f("scene", &LoadScene::scene);
  }

  engine::SceneName scene;
};
