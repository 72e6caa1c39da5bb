#include "Scripts/QuestManager.h"

#include <string>

#include "Scripts/AdsManager.h"
#include "Scripts/Services/UserDataService.h"
#include "engine/di/Container.h"
#include "engine/platform/Log.h"

void QuestManager::InjectDependencies(engine::Container& container) {
  Construct(container.Resolve<UserDataService>());
}

void QuestManager::OnEnable() {
  questComplete_ = QuestTrigger::onQuestComplete.Connect(this, &QuestManager::ChangeToNextQuestAd);
}

void QuestManager::OnDisable() { questComplete_.Reset(); }

void QuestManager::Start() {
  if (quests.empty()) {
    engine::Log::Warning("QuestManager on '" + gameObject().Path() + "' has no quests to offer");
    return;
  }
  currentQuestIndex = _userData->UserData.CurrentQuest;
  if (currentQuestIndex < 0 || currentQuestIndex >= static_cast<std::int32_t>(quests.size())) {
    // A save from a longer quest list: begin the sequence again.
    engine::Log::Warning("saved quest " + std::to_string(currentQuestIndex) + " is not in the list of " +
                         std::to_string(quests.size()) + "; offering the first quest");
    currentQuestIndex = 0;
  }
  onQuestChanged.Raise(CurrentQuest());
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
  quest->SetupQuest();
  if (!quest->setUp) return;  // the quest refused (it logged why): nothing to activate or save
  onQuestActivated.Raise(quest);
  _userData->UserData.CurrentQuest = currentQuestIndex;
  _userData->RequestSave();
}

void QuestManager::SkipCurrentQuest() {
  AdsManager* ads = AdsManager::instance.get();
  if (!ads) return;  // no advertisement, no skip
  ads->ShowRewarded(WhileAlive(*this, &QuestManager::OnLevelSkip));
}

void QuestManager::OnLevelSkip() { ChangeToNextQuest(); }

void QuestManager::ChangeToNextQuestAd() { ChangeToNextQuest(); }

void QuestManager::ChangeToNextQuest() {
  if (quests.empty()) return;
  const auto n = static_cast<std::int32_t>(quests.size());
  if (QuestTrigger* leaving = CurrentQuest(); leaving->setUp) leaving->DesetupQuest();
  currentQuestIndex = (currentQuestIndex + 1) % n;
  // At most one quest is stepped over; the one after it is taken whatever its flag.
  if (!CurrentQuest()->canSetup) currentQuestIndex = (currentQuestIndex + 1) % n;
  // Kept in the record at once: a restart offers this quest, not the one just done again
  // (with its reward paid again). The record reaches the file with the money.
  _userData->UserData.CurrentQuest = currentQuestIndex;
  onQuestChanged.Raise(CurrentQuest());
}
