/*
 * Revives a dead rival at set-up, so completion needs a death after it.
 */
#include "Scripts/Quests/CatFightQuest.h"

void CatFightQuest::SetupQuest() {
  setUp = true;
  if (!cat->IsAlive()) cat->Revive();
}

void CatFightQuest::CheckForCompletition() {
  if (!cat->IsAlive()) RunCompletionSequence();
}

void CatFightQuest::DesetupQuest() { setUp = false; }
