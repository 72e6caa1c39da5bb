#pragma once
// The on-screen stick: a finger pressed on its element drags the handle; the offset
// from the element's centre, as a fraction of handleRange times its half size (at most
// 1 in length, 0 inside deadZone), feeds two axes of the touch facility. Releasing
// recentres it. One finger at a time steers it; others pressed on it are ignored.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick final : public Component, public PointerHandler {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("horizontalAxis", &Joystick::horizontalAxis)("verticalAxis", &Joystick::verticalAxis)(
        "handle", &Joystick::handle)("handleRange", &Joystick::handleRange)("deadZone", &Joystick::deadZone);
  }

  std::string horizontalAxis = "HorizontalJoysitck";
  std::string verticalAxis = "VerticalJoystick";
  Ptr<RectTransform> handle;  // moved with the finger; anchored at the stick's centre
  float handleRange = 1.0f;
  float deadZone = 0.0f;

  glm::vec2 value() const { return value_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  void Steer(const PointerEvent& e);
  void Feed(glm::vec2 v, glm::vec2 handleOffset);

  std::string registeredH_, registeredV_;
  bool steering_ = false;
  std::int64_t pointer_ = 0;
  glm::vec2 value_{0.0f};
};

}  // namespace engine
