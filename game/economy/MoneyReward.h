#pragma once
// A control that pays money into the wallet for a watched rewarded advertisement; the amount
// is scene data. The payment is saved at the end of its frame.
#include <cstdint>

#include "engine/core/Component.h"

class UserDataService;
class Wallet;

class MoneyReward : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("reward", &MoneyReward::reward);
  }
  template <class M>
  static void DeclareMethods(M& m) {
    m("ShowMoneyReward", &MoneyReward::ShowMoneyReward);
  }

  std::int32_t reward = 0;  // money paid per watched advertisement
  static void DeclareDependencies(engine::DependencyList& d);

  // Asks for a rewarded advertisement that pays OnReward.
  void ShowMoneyReward();
  // Pays reward into the wallet.
  void OnReward();

 private:
  Wallet* wallet_ = nullptr;
  UserDataService* userData_ = nullptr;
};
