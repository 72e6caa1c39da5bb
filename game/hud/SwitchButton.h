#pragma once
// A two-picture toggle: each tap flips `state` and shows the matching picture.
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TapHandler.h"

class SwitchButton : public engine::Component, public engine::TapHandler {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("unpressed", &SwitchButton::unpressed)("pressed", &SwitchButton::pressed);
  }

  engine::Sprite unpressed;
  engine::Sprite pressed;
  bool state = false;

  void OnTap() override;
};
