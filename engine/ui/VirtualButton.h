#pragma once
// An on-screen button of the touch facility: held while a finger (or the mouse) that
// was pressed on it stays down, read by the game by name (TouchInput::GetButton). The
// name is registered while the component is enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class VirtualButton final : public Component, public PointerHandler {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("buttonName", &VirtualButton::buttonName);
  }

  std::string buttonName;

  bool held() const { return pointers_ > 0; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  std::string registered_;  // the name registered, even if buttonName changes meanwhile
  int pointers_ = 0;
};

}  // namespace engine
