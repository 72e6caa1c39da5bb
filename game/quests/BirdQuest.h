#pragma once
// Catch the pigeons: set-up puts a pigeon on every empty perch; while the player stands in
// the zone the HUD shows how many perches still hold one, and the quest completes there
// once none does.
#include "engine/scene/Template.h"
#include "game/quests/QuestTrigger.h"
#include "game/quests/SpawnPoints.h"

class BirdAI;

class BirdQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f("spawnPoints", &BirdQuest::spawnPoints).Required("birdTemplate", &BirdQuest::birdTemplate);
  }

  engine::TemplateOf<BirdAI> birdTemplate;
  spawnpoints::Points spawnPoints;

  void SetupQuest() override;
  void TearDownQuest() override;

 private:
  void CheckForCompletion() override;
};
