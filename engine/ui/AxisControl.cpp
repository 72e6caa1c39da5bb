/*
 * Gives the control to one pointer at a time and passes its events to the subclass hooks, which
 * send their values to the axes through Feed.
 */
#include "engine/ui/AxisControl.h"

#include "engine/input/TouchInput.h"

namespace engine {

void AxisControl::OnEnable() {
  registeredH_ = horizontalAxis;
  registeredV_ = verticalAxis;
  TouchInput::RegisterAxis(registeredH_);
  TouchInput::RegisterAxis(registeredV_);
}

void AxisControl::OnDisable() {
  owned_ = false;
  // Has to precede the unregistering, because Release may still feed the axes, as the joystick
  // does with zeros.
  Release();
  TouchInput::UnregisterAxis(registeredH_);
  TouchInput::UnregisterAxis(registeredV_);
}

void AxisControl::OnPointerDown(const PointerEvent& e) {
  if (owned_) return;
  owned_ = true;
  pointer_ = e.pointerId;
  Grab(e);
}

void AxisControl::OnPointerDrag(const PointerEvent& e) {
  if (owned_ && e.pointerId == pointer_) Move(e);
}

void AxisControl::OnPointerUp(const PointerEvent& e) {
  if (!owned_ || e.pointerId != pointer_) return;
  owned_ = false;
  Release();
}

void AxisControl::Feed(glm::vec2 value) {
  TouchInput::SetAxisValue(registeredH_, value.x);
  TouchInput::SetAxisValue(registeredV_, value.y);
}

}  // namespace engine
