/*
 * Converts the pointer's place on the element into a stick vector, then moves the handle and feeds
 * the axes.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

void Joystick::Steer(const PointerEvent& e) {
  const UiRect local = e.placement.local;
  const float radius = std::min(local.size().x, local.size().y) * 0.5f * handleRange;
  if (radius <= 0) return;
  glm::vec2 v = (e.placement.ToLocal(e.position) - local.center()) / radius;
  const float length = glm::length(v);
  if (length > 1.0f) v /= length;
  // Taken before the dead zone applies, so the handle still follows small moves that feed zero.
  const glm::vec2 handleOffset = v * radius;
  if (length < deadZone) v = {0, 0};
  Set(v, handleOffset);
}

void Joystick::Set(glm::vec2 v, glm::vec2 handleOffset) {
  value_ = v;
  if (RectTransform* h = handle.get()) h->anchoredPosition = handleOffset;
  Feed(v);
}

}  // namespace engine
