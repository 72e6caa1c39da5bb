#pragma once
// Where an interface element sits. Two spaces:
// - canvas units: the element's own layout space (the canvas is about its reference
//   resolution in size, exactly 1920x1080 on a 1920x1080 screen), origin at the bottom
//   left, y up;
// - screen space: pixels of the drawing area, origin at the bottom left, y up, as the
//   viewport (UiPainter turns it upside down for the overlay batch).
// A placement maps the first to the second by a scale and an offset (canvas scaling and
// the transforms' local scales; rotations are not used by the interface).
#include <glm/vec2.hpp>

namespace engine {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // Edges included at the bottom left, excluded at the top right, so neighbours never both contain a point.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
};

struct UiPlacement {
  UiRect local;            // the element's rectangle in its canvas units
  glm::vec2 scale{1.0f};   // screen pixels per canvas unit
  glm::vec2 offset{0.0f};  // screen position of the local origin

  glm::vec2 ToScreen(glm::vec2 local_point) const { return offset + scale * local_point; }
  glm::vec2 ToLocal(glm::vec2 screen_point) const { return (screen_point - offset) / scale; }
  UiRect screen() const { return {ToScreen(local.min), ToScreen(local.max)}; }
};

}  // namespace engine
