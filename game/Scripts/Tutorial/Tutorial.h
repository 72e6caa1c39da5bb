#pragma once
// The first-run guide: arrows that lead the player from the quest button through the
// tutorial quest to eating, drinking and sleeping. Each step shows the next arrow; sleeping
// finishes the tutorial for good under the stored setting "Tutorial" (1), read anew at every
// step so a finished tutorial stays silent wherever it was finished.
#include "engine/core/Component.h"
#include "engine/core/Event.h"


class Tutorial : public engine::Component {
 public:
  static constexpr const char* kSettingKey = "Tutorial";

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
  engine::Subscriptions subscriptions_;
};
