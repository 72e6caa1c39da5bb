/*
 * Clears the area's reached flag at set-up, then polls it from the zone.
 */
#include "game/quests/DestinationQuest.h"

void DestinationQuest::SetupQuest() {
  setUp = true;
  destination->reached = false;
}

void DestinationQuest::CheckForCompletion() {
  if (destination->reached) RunCompletionSequence();
}
