#include "game/hud/CrouchButton.h"

#include "engine/input/TouchInput.h"

void CrouchButton::OnTap() {
  _img->sprite = _state ? _offState : _onState;
  _state = !_state;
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
  if (_state == written_) return;
  written_ = _state;
  if (_state)
    engine::TouchInput::PressButton(registered_);
  else
    engine::TouchInput::ReleaseButton(registered_);
}
