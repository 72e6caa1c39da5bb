#pragma once
// Escape the goat: set-up puts a goat on its spawn point (or takes the one already there);
// the quest completes while the player stands in the zone once that goat has lost the cat.
// Without a goat the quest cannot complete, but it can still be skipped.
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "game/creatures/GoatAI.h"
#include "game/quests/QuestTrigger.h"

class GoatQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f.Required("goatSpawnPoint", &GoatQuest::goatSpawnPoint).Required("goatTemplate", &GoatQuest::goatTemplate);
  }

  engine::Ptr<engine::Transform> goatSpawnPoint;
  engine::TemplateOf<GoatAI> goatTemplate;
  engine::Ptr<GoatAI> goatAI;  // the goat of this quest; none when there is none

  void SetupQuest() override;
  void TearDownQuest() override;

 private:
  void CheckForCompletion() override;
};
