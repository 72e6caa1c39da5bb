#include "engine/ui/Joystick.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/TouchInput.h"

namespace engine {

void Joystick::OnEnable() {
  registeredH_ = horizontalAxis;
  registeredV_ = verticalAxis;
  TouchInput::RegisterAxis(registeredH_);
  TouchInput::RegisterAxis(registeredV_);
}

void Joystick::OnDisable() {
  steering_ = false;
  Feed({0, 0}, {0, 0});
  TouchInput::UnregisterAxis(registeredH_);
  TouchInput::UnregisterAxis(registeredV_);
}

void Joystick::OnPointerDown(const PointerEvent& e) {
  if (steering_) return;
  steering_ = true;
  pointer_ = e.pointerId;
  Steer(e);
}

void Joystick::OnPointerDrag(const PointerEvent& e) {
  if (steering_ && e.pointerId == pointer_) Steer(e);
}

void Joystick::OnPointerUp(const PointerEvent& e) {
  if (!steering_ || e.pointerId != pointer_) return;
  steering_ = false;
  Feed({0, 0}, {0, 0});
}

void Joystick::Steer(const PointerEvent& e) {
  const UiRect local = e.placement.local;
  const float radius = std::min(local.size().x, local.size().y) * 0.5f * handleRange;
  if (radius <= 0) return;
  glm::vec2 v = (e.placement.ToLocal(e.position) - local.center()) / radius;
  const float length = glm::length(v);
  if (length > 1.0f) v /= length;
  const glm::vec2 handleOffset = v * radius;
  if (length < deadZone) v = {0, 0};
  Feed(v, handleOffset);
}

void Joystick::Feed(glm::vec2 v, glm::vec2 handleOffset) {
  value_ = v;
  if (RectTransform* h = handle.get()) h->anchoredPosition = handleOffset;
  TouchInput::SetAxisValue(registeredH_, v.x);
  TouchInput::SetAxisValue(registeredV_, v.y);
}

}  // namespace engine
