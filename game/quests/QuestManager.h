#pragma once
// The quest sequence of the game scene: offers one quest at a time, sets it up when the
// player asks (the HUD's quest button), moves on when it completes or is skipped for a
// rewarded advertisement, and keeps the index of the quest last set up in the saved record.
// A completed quest's reward is owed in the wallet until the player collects it
// (CollectReward, from the HUD's reward panel); one still owed when the scene ends is paid
// then, the record holding it already.
// The scene's one list of quests (a scene service): the HUD, the tutorial and the quest
// pointer hear the quests' own events through ConnectEach.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/SceneService.h"
#include "game/quests/QuestTrigger.h"

class UserDataService;
class Wallet;

class QuestManager : public engine::SceneService<QuestManager> {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("quests", &QuestManager::quests);
  }
  template <class M>
  static void DeclareMethods(M& m) {
    m("SetupCurrentQuest", &QuestManager::SetupCurrentQuest)("SkipCurrentQuest", &QuestManager::SkipCurrentQuest);
  }

  // The quest now current: when the manager first runs and after every advance.
  engine::Event<QuestTrigger*> onQuestChanged;
  // The quest just set up.
  engine::Event<QuestTrigger*> onQuestActivated;

  // Stored setting: the index of the quest taken and not yet done or skipped (the save
  // file's record keeps only which quest is current), so a restart takes it again.
  static constexpr const char* kTakenQuestKey = "QuestTaken";

  std::vector<engine::Ptr<QuestTrigger>> quests;
  std::int32_t currentQuestIndex = 0;
  static void DeclareDependencies(engine::DependencyList& d);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Bound to HUD controls in the scene.
  void SetupCurrentQuest();
  void SkipCurrentQuest();

  void ChangeToNextQuest();  // on a skip
  void OnLevelSkip();        // the skip advertisement's reward

  // Pays what completed quests have left owed, and saves; what it paid.
  std::int32_t CollectReward();

  // The offered or active quest; null when the list is empty.
  QuestTrigger* CurrentQuest() const;

  // Connects the handler to `event` of every quest of the list that is a Q.
  template <class Q, class... Args, class... Handler>
  void ConnectEach(engine::Subscriptions& into, engine::Event<Args...> Q::*event, const Handler&... handler) const {
    for (const engine::Ptr<QuestTrigger>& quest : quests)
      if (auto* kind = dynamic_cast<Q*>(quest.get())) into.Connect(kind->*event, handler...);
  }

 private:
  // Sets the current quest up and keeps it as the one taken.
  void Activate();

  void OweReward(std::int32_t reward);

  UserDataService* userData_ = nullptr;
  Wallet* wallet_ = nullptr;
  engine::Subscriptions questEvents_;
};
