/*
 * Moves a stored step forwards as game events arrive and shows the arrow belonging to it. OnEnable
 * connects the events to the handlers; most of these pass a range to Advance, which checks the
 * stored step, saves the new one and updates the arrows. Progress lives in the settings rather
 * than in the object.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "game/needs/NeedsController.h"
#include "game/quests/MouseQuest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/QuestTutorialButton.h"

bool Tutorial::IsFinished() { return engine::Settings::GetInt(kSettingKey, 0) == 1; }

Tutorial::Step Tutorial::CurrentStep() {
  const int stored = engine::Settings::GetInt(kStepKey, 0);
  const bool known = stored >= static_cast<int>(Step::QuestArrow) && stored <= static_cast<int>(Step::SleepArrow);
  // A stored number outside the enum, such as 7, starts the guide from the first arrow.
  return known ? static_cast<Step>(stored) : Step::QuestArrow;
}

void Tutorial::DeclareDependencies(engine::DependencyList& d) {
  d.Optional(&Tutorial::quests_).Optional(&Tutorial::questButton_);
}

void Tutorial::OnEnable() {
  if (questButton_) subscriptions_.Connect(questButton_->onPressed, this, &Tutorial::DeactivateQuestArrow);
  if (quests_)
    quests_->ConnectEach(subscriptions_, &MouseQuest::onTutorialQuestComplete, this, &Tutorial::ActivateFoodArrow);
  subscriptions_.Connect(NeedsController::onCatConsumedFood, this, &Tutorial::ActivateWaterArrow);
  subscriptions_.Connect(NeedsController::onCatConsumedWater, this, &Tutorial::ActivateSleepArrow);
  subscriptions_.Connect(NeedsController::onCatSlept, this, &Tutorial::DisableSleepArrow);
}

void Tutorial::OnDisable() { subscriptions_.Clear(); }

void Tutorial::Start() {
  // When finished, the arrows keep the active state they were set up with.
  if (IsFinished()) return;
  ShowArrowOf(CurrentStep());
}

void Tutorial::ShowArrowOf(Step step) {
  questArrow->SetActive(step == Step::QuestArrow);
  foodArrow->SetActive(step == Step::FoodArrow);
  waterArrow->SetActive(step == Step::WaterArrow);
  sleepArrow->SetActive(step == Step::SleepArrow);
}

void Tutorial::Advance(Step from, Step to) {
  if (IsFinished()) return;
  const Step now = CurrentStep();
  // Eating passes FoodArrow (2) and WaterArrow (3): at step 1 it is too early, at 2 it advances,
  // and at 3 or later another meal changes nothing, so progress never goes back.
  if (now < from || now >= to) return;
  engine::Settings::SetInt(kStepKey, static_cast<int>(to));
  ShowArrowOf(to);
}

void Tutorial::DeactivateQuestArrow() { Advance(Step::QuestArrow, Step::QuestTaken); }

// The hunt may follow a quest taken before the steps were kept, so any earlier step will do.
void Tutorial::ActivateFoodArrow() { Advance(Step::QuestArrow, Step::FoodArrow); }

void Tutorial::ActivateWaterArrow() { Advance(Step::FoodArrow, Step::WaterArrow); }

void Tutorial::ActivateSleepArrow() { Advance(Step::WaterArrow, Step::SleepArrow); }

void Tutorial::DisableSleepArrow() {
  if (IsFinished()) return;
  ShowArrowOf(Step::QuestTaken);  // no arrow is left
  // The step key keeps its last value, which no longer matters because Start and the handlers test
  // IsFinished first.
  engine::Settings::SetInt(kSettingKey, 1);
}
