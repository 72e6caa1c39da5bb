#pragma once
// The first-run guide: arrows that lead the player from the quest button through the
// tutorial quest to eating, drinking and sleeping, one arrow at a time. Each step moves on
// only from the step before it (eating before the hunt shows no water arrow); sleeping
// finishes the tutorial at any step. The step reached is kept under the stored setting
// "TutorialStep", so the next start shows the arrow the player had come to (a hunt
// completed with its reward panel still up included); the finish is kept for good under
// "Tutorial" (1). Both are read anew at every step, so a finished tutorial stays silent
// wherever it was finished.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class QuestManager;
class QuestTutorialButton;

class Tutorial : public engine::Component {
 public:
  static constexpr const char* kSettingKey = "Tutorial";
  static constexpr const char* kStepKey = "TutorialStep";

  // The steps in their order; each but the first and the second shows its own arrow.
  enum class Step : int { QuestArrow = 0, QuestTaken = 1, FoodArrow = 2, WaterArrow = 3, SleepArrow = 4 };

  template <class F>
  static void DeclareFields(F& f) {
    f.Required("questArrow", &Tutorial::questArrow).Required("foodArrow", &Tutorial::foodArrow);
    f.Required("waterArrow", &Tutorial::waterArrow).Required("sleepArrow", &Tutorial::sleepArrow);
  }

  engine::Ptr<engine::GameObject> questArrow;
  engine::Ptr<engine::GameObject> foodArrow;
  engine::Ptr<engine::GameObject> waterArrow;
  engine::Ptr<engine::GameObject> sleepArrow;

  static bool IsFinished();
  static Step CurrentStep();

  // The scene's quests and quest button, when it has them: a step whose source is missing
  // is never reached from it.
  static void DeclareDependencies(engine::DependencyList& d);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Event handlers, one per step.
  void DeactivateQuestArrow();
  void ActivateFoodArrow();
  void ActivateWaterArrow();
  void ActivateSleepArrow();
  void DisableSleepArrow();

 private:
  // Stores `to` and shows its arrow alone, when the tutorial stands at a step in [from, to).
  void Advance(Step from, Step to);
  void ShowArrowOf(Step step);

  QuestManager* quests_ = nullptr;
  QuestTutorialButton* questButton_ = nullptr;
  engine::Subscriptions subscriptions_;
};
