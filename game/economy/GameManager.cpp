#include "game/economy/GameManager.h"

#include <algorithm>
#include <limits>

#include "game/quests/QuestTrigger.h"
#include "game/save/UserDataService.h"
#include "engine/di/Container.h"

namespace {

// Money is a 32-bit count in the save file; a sum past its range stays at the edge
// instead of wrapping round to a debt.
std::int32_t ToMoney(long long sum) {
  return static_cast<std::int32_t>(std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void GameManager::InjectDependencies(engine::Container& container) { Construct(container.Resolve<UserDataService>()); }

void GameManager::Awake() { current = this; }

void GameManager::OnEnable() {
  questReward_ = QuestTrigger::onQuestReward.Connect(this, &GameManager::OnQuestReward);
  if (holdsMoney_) ConnectToSaves();
}

void GameManager::Start() {
  moneyAmount = _userData->UserData.MoneyAmount;
  holdsMoney_ = true;
  ConnectToSaves();
  onMoneyAmountChanged.Raise(moneyAmount);
}

void GameManager::ConnectToSaves() {
  saving_ = _userData->onSaving.Connect(this, &GameManager::WriteMoney);
}

std::int32_t GameManager::RecordedAmount() const {
  return ToMoney(static_cast<long long>(moneyAmount) + uncollectedReward_);
}

void GameManager::WriteMoney() { _userData->UserData.MoneyAmount = RecordedAmount(); }

void GameManager::OnDisable() {
  questReward_.Reset();
  saving_.Reset();
  if (holdsMoney_) WriteMoney();
  _userData->RequestSave();  // one write at quit: the service's own
}

void GameManager::OnQuestReward(std::int32_t reward) {
  currentReward = reward;
  // The quest is done and the record already offers the next one: the reward belongs to
  // the player from now on, even if the game ends before it is collected.
  uncollectedReward_ = reward;
  if (holdsMoney_) WriteMoney();
}

void GameManager::RewardForQuest() {
  moneyAmount = ToMoney(static_cast<long long>(moneyAmount) + currentReward);
  uncollectedReward_ = 0;
  WriteMoney();
  onMoneyAmountChanged.Raise(moneyAmount);
  _userData->RequestSave();
}

void GameManager::IncreaseMoneyAmount(std::int32_t amount) {
  moneyAmount = ToMoney(static_cast<long long>(moneyAmount) + amount);
  onMoneyAmountChanged.Raise(moneyAmount);
}

void GameManager::IncreaseMoneyAmountAndSave(std::int32_t amount) {
  IncreaseMoneyAmount(amount);
  _userData->RequestSave();
}

void GameManager::DecreaseMoneyAmount(std::int32_t amount) {
  moneyAmount = std::max(0, ToMoney(static_cast<long long>(moneyAmount) - amount));
  WriteMoney();
  onMoneyAmountChanged.Raise(moneyAmount);
}
