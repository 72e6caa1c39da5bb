#pragma once
// Turns its object about its own up axis at a steady rate of game time: coins and other
// pick-ups that catch the eye. Purely for show; nothing reads the angle.
#include "engine/core/Component.h"

namespace engine {

class Spin final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("degreesPerSecond", &Spin::degreesPerSecond);
  }

  float degreesPerSecond = 90.0f;

  void Update() override;
};

}  // namespace engine
