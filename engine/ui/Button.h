#pragma once
// A tappable control: a tap (press and release over it) runs onClick, unless it is not
// interactable (itself or through a CanvasGroup). While pressed, and while not
// interactable, its graphics are tinted.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TapHandler.h"
#include "engine/ui/UiAction.h"

namespace engine {

class Button final : public Component, public TapHandler, public PointerHandler {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("onClick", &Button::onClick)("interactable", &Button::interactable)("pressedColor", &Button::pressedColor)(
        "disabledColor", &Button::disabledColor);
  }

  UiAction onClick;
  bool interactable = true;
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool pressed() const { return presses_ > 0; }
  // The tint its graphics are drawn with now.
  glm::vec4 tint() const;

  void OnTap() override;
  void OnPointerDown(const PointerEvent&) override { ++presses_; }
  void OnPointerUp(const PointerEvent&) override {
    if (presses_ > 0) --presses_;
  }
  void OnDisable() override { presses_ = 0; }

 private:
  int presses_ = 0;
};

}  // namespace engine
