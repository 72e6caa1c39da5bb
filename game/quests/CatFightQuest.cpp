/*
 * Polls the rival's own life state rather than counting anything; reviving it at set-up keeps an
 * earlier death from completing the quest at once.
 */
#include "game/quests/CatFightQuest.h"

#include "engine/core/GameObject.h"
#include "game/creatures/HealthBar.h"

void CatFightQuest::SetupQuest() {
  setUp = true;
  if (!cat->IsAlive()) cat->Revive();
  ShowHealth(true);
}

void CatFightQuest::CheckForCompletion() {
  if (!cat->IsAlive()) RunCompletionSequence();
}

void CatFightQuest::TearDownQuest() {
  setUp = false;
  ShowHealth(false);
}

void CatFightQuest::ShowHealth(bool shown) {
  if (HealthBar* bar = cat->gameObject().GetComponentInChildren<HealthBar>(true)) bar->Show(shown);
}
