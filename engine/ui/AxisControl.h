#pragma once
// Base of the on-screen controls that feed two axes of the touch facility (the stick,
// the camera pad), steered by one finger at a time: the first finger pressed on the
// control owns it until it lifts; others are ignored. The axes are the game's, named in
// scene data; their names are registered while the control is enabled, and disabling it
// lets go and feeds 0. An empty name feeds nothing (a control with neither is logged).
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class AxisControl : public Component, public PointerHandler {
 public:
  std::string horizontalAxis;
  std::string verticalAxis;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) final;
  void OnPointerDrag(const PointerEvent& e) final;
  void OnPointerUp(const PointerEvent& e) final;

 protected:
  template <class T, class F>
  static void DeclareAxisFields(F& f) {
    f("horizontalAxis", &T::horizontalAxis)("verticalAxis", &T::verticalAxis);
  }

  void Feed(glm::vec2 value);
  // The owning finger pressed, moved, lifted; and the control let go when disabled.
  virtual void Grab(const PointerEvent& e) = 0;
  virtual void Move(const PointerEvent& e) = 0;
  virtual void Release() = 0;

 private:
  std::string registeredH_, registeredV_;  // as registered, even if the fields change meanwhile
  bool owned_ = false;
  std::int64_t pointer_ = 0;
};

}  // namespace engine
