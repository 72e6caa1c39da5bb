#pragma once
// Shows or hides the whole on-screen control set when it first runs.
#include "engine/core/Component.h"

class MobileUI : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("state", &MobileUI::state);
  }

  bool state = false;  // true hides the controls

  void Start() override;
};
