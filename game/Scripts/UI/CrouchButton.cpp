/*
 * Acts as an on-screen toggle: a tap flips the state and its sprite, and every physics step
 * reports that state to TouchInput as pressed or released.
 */
#include "Scripts/UI/CrouchButton.h"

#include "engine/input/TouchInput.h"

void CrouchButton::OnTap() {
  _img->sprite = _state ? _offState : _onState;
  _state = !_state;
}

void CrouchButton::OnEnable() {
  // Remembered so that OnDisable unregisters the same button even if the field changes meanwhile.
  registered_ = button;
  engine::TouchInput::RegisterButton(registered_);
}

void CrouchButton::OnDisable() { engine::TouchInput::UnregisterButton(registered_); }

void CrouchButton::FixedUpdate() {
  if (_state)
    engine::TouchInput::PressButton(registered_);
  else
    engine::TouchInput::ReleaseButton(registered_);
}
