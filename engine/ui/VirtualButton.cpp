/*
 * Turns pointers on an element into a named TouchInput button, counting them so that two fingers
 * press it once and the last one lifted releases it.
 */
#include "engine/ui/VirtualButton.h"

#include "engine/input/TouchInput.h"

namespace engine {

void VirtualButton::OnEnable() {
  registered_ = buttonName;
  TouchInput::RegisterButton(registered_);
}

void VirtualButton::OnDisable() {
  // A disabled component gets no OnPointerUp, so a held button is let go here.
  if (pointers_ > 0) TouchInput::ReleaseButton(registered_);
  pointers_ = 0;
  TouchInput::UnregisterButton(registered_);
}

void VirtualButton::OnPointerDown(const PointerEvent&) {
  if (pointers_++ == 0) TouchInput::PressButton(registered_);
}

void VirtualButton::OnPointerUp(const PointerEvent&) {
  if (pointers_ > 0 && --pointers_ == 0) TouchInput::ReleaseButton(registered_);
}

}  // namespace engine
