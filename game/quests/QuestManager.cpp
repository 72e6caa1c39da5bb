#include "game/quests/QuestManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdsManager.h"
#include "game/economy/Wallet.h"
#include "game/save/UserDataService.h"

void QuestManager::DeclareDependencies(engine::DependencyList& d) {
  d (&QuestManager::userData_)(&QuestManager::wallet_);
}

void QuestManager::OnEnable() {
  ConnectEach(questEvents_, &QuestTrigger::onQuestComplete, this, &QuestManager::ChangeToNextQuest);
  ConnectEach(questEvents_, &QuestTrigger::onQuestReward, this, &QuestManager::OweReward);
}

void QuestManager::OnDisable() {
  questEvents_.Clear();
  // The next scene has what is still owed, as the record does. A manager placed without
  // the container (a test's own world) owes nothing.
  if (wallet_) wallet_->PayOwed();
}

void QuestManager::OweReward(std::int32_t reward) { wallet_->Owe(reward); }

std::int32_t QuestManager::CollectReward() {
  const std::int32_t paid = wallet_->PayOwed();
  userData_->RequestSave();
  return paid;
}

void QuestManager::Start() {
  if (quests.empty()) {
    engine::Log::Warning("QuestManager on '" + gameObject().Path() + "' has no quests to offer");
    return;
  }
  currentQuestIndex = userData_->record.CurrentQuest;
  if (currentQuestIndex < 0 || currentQuestIndex >= static_cast<std::int32_t>(quests.size())) {
    // A save from a longer quest list: begin the sequence again.
    engine::Log::Warning("saved quest " + std::to_string(currentQuestIndex) + " is not in the list of " +
                         std::to_string(quests.size()) + "; offering the first quest");
    currentQuestIndex = 0;
  }
  onQuestChanged.Raise(CurrentQuest());
  // A quest taken before a restart is taken again, without another advertisement.
  if (engine::Settings::GetInt(kTakenQuestKey, -1) == currentQuestIndex && CurrentQuest()->canSetup) Activate();
}

QuestTrigger* QuestManager::CurrentQuest() const {
  if (quests.empty()) return nullptr;
  return quests[static_cast<std::size_t>(currentQuestIndex)].get();
}

void QuestManager::SetupCurrentQuest() {
  QuestTrigger* quest = CurrentQuest();
  if (!quest || quest->setUp) return;
  // Not waited for: the quest is set up whether or not an advertisement shows.
  if (AdsManager* ads = AdsManager::instance.get()) ads->ShowInterstitial(nullptr);
  Activate();
}

void QuestManager::Activate() {
  QuestTrigger* quest = CurrentQuest();
  quest->SetupQuest();
  if (!quest->setUp) return;  // the quest refused (it logged why): nothing to activate or save
  onQuestActivated.Raise(quest);
  userData_->record.CurrentQuest = currentQuestIndex;
  userData_->RequestSave();
  engine::Settings::SetInt(kTakenQuestKey, currentQuestIndex);
}

void QuestManager::SkipCurrentQuest() {
  AdsManager* ads = AdsManager::instance.get();
  if (!ads) return;  // no advertisement, no skip
  ads->ShowRewarded(WhileAlive(*this, &QuestManager::OnLevelSkip));
}

void QuestManager::OnLevelSkip() { ChangeToNextQuest(); }

void QuestManager::ChangeToNextQuest() {
  if (quests.empty()) return;
  const auto n = static_cast<std::int32_t>(quests.size());
  if (QuestTrigger* leaving = CurrentQuest(); leaving->setUp) leaving->TearDownQuest();
  engine::Settings::DeleteKey(kTakenQuestKey);
  // Every quest that cannot be set up is stepped over (the one just left included); when
  // none can, the next one is offered all the same, there being nothing better to offer.
  std::int32_t next = (currentQuestIndex + 1) % n;
  for (std::int32_t step = 1; step <= n; ++step) {
    const std::int32_t candidate = (currentQuestIndex + step) % n;
    if (quests[static_cast<std::size_t>(candidate)]->canSetup) {
      next = candidate;
      break;
    }
  }
  currentQuestIndex = next;
  // Kept in the record at once: a restart offers this quest, not the one just done again
  // (with its reward paid again). The record reaches the file with the money.
  userData_->record.CurrentQuest = currentQuestIndex;
  onQuestChanged.Raise(CurrentQuest());
}
