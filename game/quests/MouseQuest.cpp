/*
 * Recounts the occupied spawn points on each check in the zone and completes at zero.
 */
#include "game/quests/MouseQuest.h"

#include <string>

void MouseQuest::SetupQuest() {
  setUp = true;
  spawnpoints::FillEmpty(spawnPoints, *mouseAITemplate);
}

void MouseQuest::CheckForCompletion() {
  const int left = spawnpoints::CountOccupied(spawnPoints);
  onEnterQuestZone.Raise("Catch mice - " + std::to_string(left));
  if (left == 0) RunCompletionSequence();
}

// Runs after the completion event, so the manager may already have moved on to another quest.
void MouseQuest::AfterReward() {
  if (isTutorialQuest) onTutorialQuestComplete.Raise();
}

void MouseQuest::TearDownQuest() {
  setUp = false;
  spawnpoints::DestroyFirstChildren(spawnPoints);
}
