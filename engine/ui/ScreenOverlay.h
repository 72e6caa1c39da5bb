#pragma once
// Something a world shows over its whole interface, outside the canvases: the advertising
// stand-in's banner and full-screen panel, for one. A subsystem of the world that is also a
// ScreenOverlay is one (found with World::SubsystemsOf): UiPainter paints it after every
// canvas, and while it is modal it takes every pointer. The canvases then get none, scripted
// taps are refused, and each press and its release go to the overlay's Release instead.
#include <glm/vec2.hpp>

namespace engine {

class OverlayPen;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;

  virtual bool modal() const = 0;
  virtual void Paint(OverlayPen& pen) const = 0;
  // A pointer pressed at down and released at up while the overlay was modal (screen pixels
  // from the bottom left, y up).
  virtual void Release(glm::vec2 down, glm::vec2 up, glm::vec2 screenSize) = 0;
};

}  // namespace engine
