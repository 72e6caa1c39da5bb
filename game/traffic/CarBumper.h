#pragma once
// The front of a car: a living cat it hits dies in a car accident. The death reason is
// raised only for a cat that is still alive, so a cat that died of something else keeps
// its reason when a car touches it afterwards. A cat just revived is spared while it gets up.
#include "engine/core/Component.h"

class CarBumper : public engine::Component {
 public:
  static constexpr float kDamage = 9999;
  static constexpr const char* kDeathReason = "Died in car accident";

  void OnCollisionEnter(const engine::Collision& collision) override;
};
