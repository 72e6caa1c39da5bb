#pragma once
// The quest control on the HUD says what it does: "TAKE" while the current quest is only
// offered, "ACTIVE" (and no longer tappable) once it is set up. The keyboard's Enter and a
// pad's Back (the virtual button "Quest") do what a tap would: collect the reward while the
// completion panel offers it (nothing else while the panel is up), otherwise take the
// offered quest; the tap reaches every tap handler on the button, as a finger's does.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class QuestManager;
class QuestTrigger;

class QuestControls : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("takeButton", &QuestControls::takeButton).Required("takeLabel", &QuestControls::takeLabel);
    f.Required("rewardPanel", &QuestControls::rewardPanel).Required("collectButton", &QuestControls::collectButton);
  }

  static constexpr const char* kButton = "Quest";
  static constexpr const char* kTakeText = "TAKE";
  static constexpr const char* kActiveText = "ACTIVE";

  engine::Ptr<engine::Button> takeButton;
  engine::Ptr<engine::Text> takeLabel;
  engine::Ptr<engine::GameObject> rewardPanel;  // the completion panel
  engine::Ptr<engine::Button> collectButton;    // its Ok

  // The scene's quests, when it has any: a HUD without them keeps its labels.
  static void DeclareDependencies(engine::DependencyList& d);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowOffered(QuestTrigger* quest);
  void ShowActive(QuestTrigger* quest);
  static bool Offers(const engine::Button& button);
  static void TapAsAFingerWould(engine::Button& button);

  QuestManager* quests_ = nullptr;
  engine::Subscriptions subscriptions_;
};
