#pragma once
// Turns the crouch control into a toggle: each tap flips crouching, and at the next physics
// step the state is written into the touch facility's virtual button (named by `button`,
// "Crouch" for the player input). Only changes are written, so a game pad feeding the same
// name keeps its own toggle.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TapHandler.h"

class CrouchButton : public engine::Component, public engine::TapHandler {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("button", &CrouchButton::button)("_onState", &CrouchButton::onState)("_offState", &CrouchButton::offState)(
        "_img", &CrouchButton::img);
  }

  std::string button;  // the virtual button's name
  engine::Sprite onState;
  engine::Sprite offState;
  engine::Ptr<engine::Image> img;
  bool state = false;

  void OnTap() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  std::string registered_;  // as registered, even if `button` changes meanwhile
  bool written_ = false;    // the held value last given to the button
};
