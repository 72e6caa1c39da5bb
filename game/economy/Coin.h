#pragma once
// A coin on the street: the player's cat walking into its trigger volume collects it.
#include <cstdint>

#include "engine/core/Component.h"

class Coin : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("_moneyReward", &Coin::_moneyReward);
  }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  std::int32_t _moneyReward = 1;
};
