#pragma once
// A touch area that turns a finger's motion into two axes of the touch facility (the
// camera pad): each frame the axes give the distance dragged since the last frame, in
// canvas units times sensitivity, and fall back to 0 in a frame without motion.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class TouchPad final : public Component, public PointerHandler {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("horizontalAxis", &TouchPad::horizontalAxis)("verticalAxis", &TouchPad::verticalAxis)(
        "sensitivity", &TouchPad::sensitivity);
  }

  std::string horizontalAxis = "HorizontalJoysitckCamera";
  std::string verticalAxis = "VerticalJoysitckCamera";
  float sensitivity = 0.05f;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  friend class UiSystem;
  // At the end of every frame: the motion fed so far was read at this frame's start, so
  // the next frame starts from rest.
  void EndFrame();

  std::string registeredH_, registeredV_;
  bool dragging_ = false;
  std::int64_t pointer_ = 0;
  glm::vec2 motion_{0.0f};
  bool fed_ = false;
};

}  // namespace engine
