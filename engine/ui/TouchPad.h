#pragma once
// A touch area that turns a finger's motion into the two axes (the camera pad): each
// frame the axes give the distance dragged since the last frame, in canvas units times
// sensitivity, and fall back to 0 in a frame without motion.
#include <glm/vec2.hpp>

#include "engine/ui/AxisControl.h"

namespace engine {

class TouchPad final : public AxisControl {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareAxisFields<TouchPad>(f);
    f("sensitivity", &TouchPad::sensitivity);
  }

  float sensitivity = 0.05f;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Grab(const PointerEvent&) override {}
  void Move(const PointerEvent& e) override;
  void Release() override {}

 private:
  friend class UiSystem;
  // At the end of every frame: the motion fed so far was read at this frame's start, so
  // the next frame starts from rest.
  void EndFrame();

  glm::vec2 motion_{0.0f};
  bool fed_ = false;
};

}  // namespace engine
