/*
 * Switches the controls object on or off as the input system reports a change of device.
 */
#include "game/hud/TouchControlsVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void TouchControlsVisibility::OnEnable() {
  engine::InputSystem& input = gameObject().world()->Get<engine::InputSystem>();
  subscriptions_.Connect(input.onDeviceChanged, this, &TouchControlsVisibility::OnDeviceChanged);
  // A device already in use raises no change event, so it is applied here; Screen is left out,
  // which keeps the controls as they were.
  if (input.lastDevice() != engine::InputDevice::Screen) OnDeviceChanged(input.lastDevice());
}

void TouchControlsVisibility::OnDisable() { subscriptions_.Clear(); }

void TouchControlsVisibility::OnDeviceChanged(engine::InputDevice device) {
  controls->SetActive(device == engine::InputDevice::Screen);
}
