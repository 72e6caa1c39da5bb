#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/TapHandler.h"

// An interface element that switches to another scene when tapped.
class LoadScene : public engine::Component, public engine::TapHandler {
 public:
  void OnTap() override;

  template <class F>
  static void DeclareFields(F& f) {
    f("scene", &LoadScene::scene);
  }

  std::string scene;
};
