#include "game/hud/CrouchButton.h"

#include "engine/input/TouchInput.h"

void CrouchButton::OnTap() {
  img->sprite = state ? offState : onState;
  state = !state;
}

void CrouchButton::OnEnable() {
  registered_ = button;
  written_ = false;  // a fresh registration is not held
  engine::TouchInput::RegisterButton(registered_);
}

void CrouchButton::OnDisable() {
  // Let go first, for a game pad that keeps the name registered.
  if (written_) engine::TouchInput::ReleaseButton(registered_);
  engine::TouchInput::UnregisterButton(registered_);
}

void CrouchButton::FixedUpdate() {
  if (state == written_) return;
  written_ = state;
  if (state)
    engine::TouchInput::PressButton(registered_);
  else
    engine::TouchInput::ReleaseButton(registered_);
}
