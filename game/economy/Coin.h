#pragma once
// A coin on the street: the player's cat walking into its trigger volume collects it into the
// wallet.
#include <cstdint>

#include "engine/core/Component.h"

class Wallet;

class Coin : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("_moneyReward", &Coin::moneyReward);
  }
  static void DeclareDependencies(engine::DependencyList& d);

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  std::int32_t moneyReward = 1;
  Wallet* wallet_ = nullptr;
};
