#pragma once
// The game scene's money. It starts from the saved amount, announces every change
// through onMoneyAmountChanged (the HUD shows it) and writes the amount back into the
// saved record when the manager is disabled. A completed quest's reward counts in the
// record as soon as it is announced; the live amount (and the HUD) get it when collected.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UserDataService;

class GameManager : public engine::Component {
 public:
  // The new amount, after every change and once when the manager first runs.
  static inline engine::Event<std::int32_t> onMoneyAmountChanged;
  // The manager created last. Reads null once that manager is gone, so a payer left
  // behind by a scene change cannot reach a dead one.
  static inline engine::Ptr<GameManager> current;

  // The reward announced by the last completed quest; paid by RewardForQuest.
  std::int32_t currentReward = 0;

  void Construct(UserDataService& userData) { _userData = &userData; }
  void InjectDependencies(engine::Container& container) override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Remembers a finished quest's reward (QuestTrigger.onQuestReward); pays nothing yet,
  // but the record counts it from now on, so ending the game first does not lose it.
  void OnQuestReward(std::int32_t reward);
  // Pays currentReward (again on every call) and writes the record.
  void RewardForQuest();
  // Leaves the record alone; it catches up at the next record update.
  void IncreaseMoneyAmount(std::int32_t amount);
  // Money worth keeping at once (an advertisement's reward): paid, and saved soon.
  void IncreaseMoneyAmountAndSave(std::int32_t amount);
  // Never below zero; writes the record.
  void DecreaseMoneyAmount(std::int32_t amount);
  std::int32_t GetMoneyAmount() const { return moneyAmount; }

 private:
  void ConnectToSaves();
  // The live amount and a reward announced but not collected yet.
  std::int32_t RecordedAmount() const;
  // That amount into the record (before every save of the service).
  void WriteMoney();

  std::int32_t moneyAmount = 0;
  std::int32_t uncollectedReward_ = 0;
  UserDataService* _userData = nullptr;
  engine::Connection questReward_;
  engine::Connection saving_;  // from Start on: before it, moneyAmount is not the saved amount yet
  bool holdsMoney_ = false;
};
