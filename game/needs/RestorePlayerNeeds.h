#pragma once
// Fills all three needs of the player's cat at once; the scene binds it to a control.
#include "engine/core/Component.h"

class RestorePlayerNeeds : public engine::Component {
 public:
  template <class M>
  static void DeclareMethods(M& m) {
    m("RestoreNeeds", &RestorePlayerNeeds::RestoreNeeds);
  }

  static constexpr float kFill = 9999;

  void RestoreNeeds() { FillPlayerNeeds(); }
  // The same, for code that has no such component at hand.
  static void FillPlayerNeeds();
};
