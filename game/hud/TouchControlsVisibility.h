#pragma once
// Hides the on-screen controls while the player uses the keyboard or a game pad, and shows
// them again on a touch or a click on the screen (in time for that touch to reach them).
// A window on a machine without a touch screen starts on the keyboard (see Display), so
// the controls start hidden there and come with the first touch or click; otherwise they
// stay as MobileUI started them until a device is used.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputSystem.h"

class TouchControlsVisibility : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("controls", &TouchControlsVisibility::controls);
  }

  engine::Ptr<engine::GameObject> controls;  // the object MobileUI sits on

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDeviceChanged(engine::InputDevice device);

  engine::Subscriptions subscriptions_;
};
