/*
 * Completes once the food point has no child; set-up puts none there.
 */
#include "Scripts/Quests/StealFoodQuest.h"

void StealFoodQuest::CheckForCompletition() {
  if (foodPoint->childCount() == 0) RunCompletionSequence();
}
