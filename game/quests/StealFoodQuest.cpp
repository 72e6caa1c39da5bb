#include "game/quests/StealFoodQuest.h"

void StealFoodQuest::CheckForCompletition() {
  if (foodPoint->childCount() == 0) RunCompletionSequence();
}
