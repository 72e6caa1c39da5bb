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
    f("_moneyReward", &Coin::_moneyReward);
  }

  void Construct(Wallet& wallet) { wallet_ = &wallet; }
  void InjectDependencies(engine::Container& container) override;

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  std::int32_t _moneyReward = 1;
  Wallet* wallet_ = nullptr;
};
