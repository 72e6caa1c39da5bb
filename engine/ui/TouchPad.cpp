#include "engine/ui/TouchPad.h"

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void TouchPad::OnEnable() {
  registeredH_ = horizontalAxis;
  registeredV_ = verticalAxis;
  TouchInput::RegisterAxis(registeredH_);
  TouchInput::RegisterAxis(registeredV_);
  if (World* world = gameObject().world()) world->Get<UiSystem>().AddPad(*this);
}

void TouchPad::OnDisable() {
  if (World* world = gameObject().world())
    if (auto* ui = world->Find<UiSystem>()) ui->RemovePad(*this);
  dragging_ = false;
  motion_ = {0, 0};
  TouchInput::SetAxisValue(registeredH_, 0);
  TouchInput::SetAxisValue(registeredV_, 0);
  TouchInput::UnregisterAxis(registeredH_);
  TouchInput::UnregisterAxis(registeredV_);
}

void TouchPad::OnPointerDown(const PointerEvent& e) {
  if (dragging_) return;
  dragging_ = true;
  pointer_ = e.pointerId;
}

void TouchPad::OnPointerDrag(const PointerEvent& e) {
  if (!dragging_ || e.pointerId != pointer_) return;
  motion_ += e.delta / e.placement.scale * sensitivity;
  TouchInput::SetAxisValue(registeredH_, motion_.x);
  TouchInput::SetAxisValue(registeredV_, motion_.y);
  fed_ = true;
}

void TouchPad::OnPointerUp(const PointerEvent& e) {
  if (dragging_ && e.pointerId == pointer_) dragging_ = false;
}

void TouchPad::EndFrame() {
  if (!fed_) return;
  fed_ = false;
  motion_ = {0, 0};
  TouchInput::SetAxisValue(registeredH_, 0);
  TouchInput::SetAxisValue(registeredV_, 0);
}

}  // namespace engine
