#pragma once
// The on-screen stick: a finger pressed on its element drags the handle; the offset
// from the element's centre, as a fraction of handleRange times its half size (at most
// 1 in length, 0 inside deadZone), feeds the two axes. Releasing recentres it.
#include <glm/vec2.hpp>

#include "engine/ui/AxisControl.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick final : public AxisControl {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareAxisFields<Joystick>(f);
    f("handle", &Joystick::handle)("handleRange", &Joystick::handleRange)("deadZone", &Joystick::deadZone);
  }

  Ptr<RectTransform> handle;  // moved with the finger; anchored at the stick's centre
  float handleRange = 1.0f;
  float deadZone = 0.0f;

  glm::vec2 value() const { return value_; }

 protected:
  void Grab(const PointerEvent& e) override { Steer(e); }
  void Move(const PointerEvent& e) override { Steer(e); }
  void Release() override { Set({0, 0}, {0, 0}); }

 private:
  void Steer(const PointerEvent& e);
  void Set(glm::vec2 v, glm::vec2 handleOffset);

  glm::vec2 value_{0.0f};
};

}  // namespace engine
