/*
 * Carries a quest's reward from the trigger's event to the wallet. The event only makes it owed; a
 * later RewardForQuest or the disabling of this component pays it, and both then request a save.
 */
#include "game/economy/GameManager.h"

#include "game/economy/Wallet.h"
#include "game/quests/QuestTrigger.h"
#include "game/save/UserDataService.h"
#include "engine/di/Container.h"

void GameManager::InjectDependencies(engine::Container& container) {
  Construct(container.Resolve<UserDataService>(), container.Resolve<Wallet>());
}

void GameManager::Awake() { current = this; }

void GameManager::OnEnable() { _questReward = QuestTrigger::onQuestReward.Connect(this, &GameManager::OnQuestReward); }

void GameManager::OnDisable() {
  // Disconnected first, so that no further reward can become owed after the payment below.
  _questReward.Reset();
  _wallet->PayOwed();
  _userData->RequestSave();  // one write at quit: the service's own
}

void GameManager::OnQuestReward(std::int32_t reward) { _wallet->Owe(reward); }

std::int32_t GameManager::GetMoneyAmount() const { return _wallet->Amount(); }

std::int32_t GameManager::RewardForQuest() {
  const std::int32_t paid = _wallet->PayOwed();
  _userData->RequestSave();
  return paid;
}
