#pragma once
// Catch the mice: set-up puts a mouse under every empty spawn point; while the player
// stands in the zone the HUD shows how many points still hold one, and the quest completes
// there once none does. The tutorial's mouse quest also tells the tutorial when it is done.
#include "engine/scene/Template.h"
#include "game/quests/QuestTrigger.h"
#include "game/quests/SpawnPoints.h"

class MouseAI;

class MouseQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f("spawnPoints", &MouseQuest::spawnPoints).Required("mouseAITemplate", &MouseQuest::mouseAITemplate);
  }

  // Raised after the reward of a completed quest marked isTutorialQuest.
  engine::Event<> onTutorialQuestComplete;

  engine::TemplateOf<MouseAI> mouseAITemplate;
  spawnpoints::Points spawnPoints;

  void SetupQuest() override;
  void TearDownQuest() override;

 protected:
  void AfterReward() override;

 private:
  void CheckForCompletion() override;
};
