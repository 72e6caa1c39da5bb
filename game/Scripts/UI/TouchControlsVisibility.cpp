/*
 * Switches `controls` on for the Screen device and off for any other whenever the world's
 * InputSystem reports a change, and listens only while enabled.
 */
#include "Scripts/UI/TouchControlsVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void TouchControlsVisibility::OnEnable() {
  subscriptions_.Connect(gameObject().world()->Get<engine::InputSystem>().onDeviceChanged, this,
                         &TouchControlsVisibility::OnDeviceChanged);
}

void TouchControlsVisibility::OnDisable() { subscriptions_.Clear(); }

void TouchControlsVisibility::OnDeviceChanged(engine::InputDevice device) {
  controls->SetActive(device == engine::InputDevice::Screen);
}
