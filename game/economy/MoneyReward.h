#pragma once
// A button that pays money for a watched rewarded advertisement.
#include <cstdint>

#include "engine/core/Component.h"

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

  // Asks for a rewarded advertisement that pays OnReward.
  void ShowMoneyReward();
  // Pays reward into the scene's money holder.
  void OnReward();
};
