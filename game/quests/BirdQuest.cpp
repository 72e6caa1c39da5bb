/*
 * Recounts the occupied perches on every check instead of keeping a tally of catches.
 */
#include "game/quests/BirdQuest.h"

#include <string>

void BirdQuest::SetupQuest() {
  setUp = true;
  spawnpoints::FillEmpty(spawnPoints, *birdTemplate);
}

void BirdQuest::CheckForCompletion() {
  const int left = spawnpoints::CountOccupied(spawnPoints);
  onEnterQuestZone.Raise("Catch pigeons - " + std::to_string(left));
  // Comes after the text is raised, so that the exit event hides it.
  if (left == 0) RunCompletionSequence();
}

void BirdQuest::TearDownQuest() {
  setUp = false;
  spawnpoints::DestroyFirstChildren(spawnPoints);
}
