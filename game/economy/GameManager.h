#pragma once
// The game scene's quest rewards: a completed quest's reward is owed in the wallet (the
// record counts it at once) and paid into it when collected; one still owed when the scene
// ends is paid then, as the record already holds it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UserDataService;
class Wallet;

class GameManager : public engine::Component {
 public:
  // The manager created last. Reads null once that manager is gone, so a payer left
  // behind by a scene change cannot reach a dead one.
  static inline engine::Ptr<GameManager> current;

  void Construct(UserDataService& userData, Wallet& wallet) {
    _userData = &userData;
    _wallet = &wallet;
  }
  void InjectDependencies(engine::Container& container) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Pays what is owed and saves; what it paid.
  std::int32_t RewardForQuest();
  // The wallet's, for the run's report.
  std::int32_t GetMoneyAmount() const;

 private:
  void OnQuestReward(std::int32_t reward);

  UserDataService* _userData = nullptr;
  Wallet* _wallet = nullptr;
  engine::Connection _questReward;
};
