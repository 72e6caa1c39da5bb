/*
 * Tracks which pointer owns the control and passes its events to the Grab, Move and Release hooks
 * of the derived class, which can send values on through Feed. Registration brackets this: names
 * are copied on enabling, and the same copies serve feeding and unregistering.
 */
#include "engine/ui/AxisControl.h"

#include "engine/input/TouchInput.h"
#include "engine/platform/Log.h"

namespace engine {

void AxisControl::OnEnable() {
  registeredH_ = horizontalAxis;
  registeredV_ = verticalAxis;
  if (registeredH_.empty() && registeredV_.empty())
    Log::Warning("the control on '" + gameObject().name + "' feeds no axis: horizontalAxis and verticalAxis are empty");
  for (const std::string* name : {&registeredH_, &registeredV_})
    if (!name->empty()) TouchInput::RegisterAxis(*name);
}

void AxisControl::OnDisable() {
  // Release comes before unregistering, so a zero it feeds still goes to registered axes.
  owned_ = false;
  Release();
  for (const std::string* name : {&registeredH_, &registeredV_})
    if (!name->empty()) TouchInput::UnregisterAxis(*name);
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
  // Another finger lifting must not end the owner's drag.
  if (!owned_ || e.pointerId != pointer_) return;
  owned_ = false;
  Release();
}

void AxisControl::Feed(glm::vec2 value) {
  TouchInput::SetAxisValue(registeredH_, value.x);
  TouchInput::SetAxisValue(registeredV_, value.y);
}

}  // namespace engine
