#pragma once
// A component that follows a finger (or the mouse) pressed on its element: the press,
// every move while held, and the release, wherever the pointer goes meanwhile. Several
// fingers may be down at once; each is reported with its own id.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/ui/UiPlacement.h"

namespace engine {

struct PointerEvent {
  std::int64_t pointerId = 0;
  glm::vec2 position{0.0f};  // screen pixels from the bottom left
  glm::vec2 delta{0.0f};     // since the last event of this pointer
  UiPlacement placement;     // of the element the pointer was pressed on, now
  bool over = false;         // the pointer is over that element (releases only)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

}  // namespace engine
