#pragma once
// What EatQuest, DrinkQuest and SleepQuest share: the need is met when the needs model
// reports it while the quest is set up (anywhere in town), and the quest completes on the
// player's next visit to its zone. A completed need quest is recorded in the stored
// settings under its object's name; from the next start on the sequence steps over it.
// The zone's task line (`progressText`) says what stands there; the scene names it, and
// each kind has a general default.
#include <string>

#include "engine/core/Event.h"
#include "game/quests/QuestTrigger.h"

class NeedQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f("progressText", &NeedQuest::progressText);
  }

  std::string progressText;  // shown while the player stands in the zone
  bool isCompleted = false;  // the need was met since the quest was last set up

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckForFoodConsuming();

  // A need met for an earlier round of the sequence does not count for this one.
  void SetupQuest() override {
    setUp = true;
    isCompleted = false;
  }
  void TearDownQuest() override { setUp = false; }

 protected:
  NeedQuest(engine::Event<>& needMet, const char* defaultProgressText)
      : progressText(defaultProgressText), needMet_(needMet) {}

 private:
  void CheckForCompletion() override;

  engine::Event<>& needMet_;
  engine::Connection needMetConnection_;
};
