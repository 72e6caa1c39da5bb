/*
 * Moves the guide one arrow on for each event: the button's tap, the mouse quest's completion,
 * then the cat's eating, drinking and sleeping. There is no step counter; the active arrows are
 * the only progress kept until sleep stores the finished setting. Each handler checks that setting
 * first, because the need events go on being raised in ordinary play.
 */
#include "Scripts/Tutorial/Tutorial.h"

#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Quests/MouseQuest.h"
#include "Scripts/Tutorial/QuestTutorialButton.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"

// A setting that was never stored reads as 0, so a new player counts as unfinished.
bool Tutorial::IsFinished() { return engine::Settings::GetInt(kSettingKey, 0) == 1; }

void Tutorial::OnEnable() {
  subscriptions_.Connect(QuestTutorialButton::onPressed, this, &Tutorial::DeactivateQuestArrow);
  subscriptions_.Connect(MouseQuest::onTutorialQuestComplete, this, &Tutorial::ActivateFoodArrow);
  subscriptions_.Connect(NeedsController::onCatConsumedFood, this, &Tutorial::ActivateWaterArrow);
  subscriptions_.Connect(NeedsController::onCatConsumedWater, this, &Tutorial::ActivateSleepArrow);
  subscriptions_.Connect(NeedsController::onCatSlept, this, &Tutorial::DisableSleepArrow);
}

void Tutorial::OnDisable() { subscriptions_.Clear(); }

void Tutorial::Start() {
  if (IsFinished()) return;
  questArrow->SetActive(true);
}

void Tutorial::DeactivateQuestArrow() {
  if (IsFinished()) return;
  questArrow->SetActive(false);
}

void Tutorial::ActivateFoodArrow() {
  if (IsFinished()) return;
  foodArrow->SetActive(true);
}

void Tutorial::ActivateWaterArrow() {
  if (IsFinished()) return;
  foodArrow->SetActive(false);
  waterArrow->SetActive(true);
}

void Tutorial::ActivateSleepArrow() {
  if (IsFinished()) return;
  waterArrow->SetActive(false);
  sleepArrow->SetActive(true);
}

void Tutorial::DisableSleepArrow() {
  if (IsFinished()) return;
  sleepArrow->SetActive(false);
  // From here on every handler returns early.
  engine::Settings::SetInt(kSettingKey, 1);
}
