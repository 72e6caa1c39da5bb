#include "game/quests/NeedQuest.h"

#include "engine/platform/Settings.h"

void NeedQuest::Start() {
  // Read once: a quest completed in this run stays offered until the game starts again.
  if (engine::Settings::GetInt(gameObject().name, 0) == 1) canSetup = false;
}

void NeedQuest::OnEnable() { needMetConnection_ = needMet_.Connect(this, &NeedQuest::CheckForFoodConsuming); }

void NeedQuest::OnDisable() { needMetConnection_.Reset(); }

void NeedQuest::CheckForFoodConsuming() {
  if (setUp) isCompleted = true;
}

void NeedQuest::CheckForCompletion() {
  onEnterQuestZone.Raise(progressText);
  if (!isCompleted) return;
  engine::Settings::SetInt(gameObject().name, 1);
  RunCompletionSequence();
}
