/*
 * Completes the quest once the food point has no children left.
 */
#include "game/quests/StealFoodQuest.h"

void StealFoodQuest::CheckForCompletion() {
  if (foodPoint->childCount() == 0) RunCompletionSequence();
}
