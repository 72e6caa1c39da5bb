// The quest control says what it does, and the keyboard's Enter or a pad's Back (the
// virtual button "Quest") does what a tap would: take the offered quest, or collect the
// reward while the completion panel offers it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Settings.h"
#include "game/hud/QuestControls.h"
#include "game/quests/DestinationQuest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/QuestTutorialButton.h"
#include "game/tutorial/Tutorial.h"
#include "support/InjectWith.h"

namespace {

struct KeyCase {
  const char* name;
  bool questActive;  // the current quest is set up
  bool panelUp;      // the completion panel shows
  bool okShown;      // its Ok shows (hidden while the reward sequence runs)
  int takes, collects;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class QuestKey : public testing::TestWithParam<KeyCase> {
 protected:
  QuestKey() {
    engine::GameObject* hud = world.CreateObject("HUD");
    hud->SetActive(false);  // woken once wired, as a scene is
    auto* take = world.CreateObject("Take", &hud->transform())->AddComponent<engine::Button>();
    take->onClick.AddListener([this] { ++takes; });
    auto* label = world.CreateObject("Label", &take->transform())->AddComponent<engine::Text>();
    panel = world.CreateObject("Panel", &hud->transform());
    auto* ok = world.CreateObject("Ok", &panel->transform())->AddComponent<engine::Button>();
    ok->onClick.AddListener([this] { ++collects; });
    questList = world.CreateObject("Quests")->AddComponent<QuestManager>();
    questList->SetEnabled(false);  // its events are raised by hand
    controls = hud->AddComponent<QuestControls>();
    testsupport::InjectWith(*controls, questList);
    controls->takeButton = take;
    controls->takeLabel = label;
    controls->rewardPanel = panel;
    controls->collectButton = ok;
    quest = world.CreateObject("Quest")->AddComponent<DestinationQuest>();
    hud->SetActive(true);
    world.Step(kFrame);
    engine::TouchInput::RegisterButton(QuestControls::kButton);  // as the keyboard or a pad does
  }

  void PressQuestButton() {
    engine::TouchInput::PressButton(QuestControls::kButton);
    world.Step(kFrame);
    engine::TouchInput::ReleaseButton(QuestControls::kButton);
    world.Step(kFrame);
  }

  static constexpr float kFrame = 1.0f / 50;
  engine::World world;
  engine::GameObject* panel = nullptr;
  QuestControls* controls = nullptr;
  QuestManager* questList = nullptr;
  DestinationQuest* quest = nullptr;
  int takes = 0, collects = 0;
};

TEST_P(QuestKey, DoesWhatATapWould) {
  const KeyCase& c = GetParam();
  questList->onQuestChanged.Raise(quest);
  if (c.questActive) questList->onQuestActivated.Raise(quest);
  panel->SetActive(c.panelUp);
  controls->collectButton->gameObject().SetActive(c.okShown);
  PressQuestButton();
  EXPECT_EQ(takes, c.takes);
  EXPECT_EQ(collects, c.collects);
  EXPECT_EQ(controls->takeLabel->text, c.questActive ? "ACTIVE" : "TAKE") << "the control says what it does";
  EXPECT_EQ(controls->takeButton->interactable, !c.questActive);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestKey,
                         testing::Values(KeyCase{"TakesTheOfferedQuest", false, false, true, 1, 0},
                                         KeyCase{"AnActiveQuestIsNotTakenAgain", true, false, true, 0, 0},
                                         KeyCase{"CollectsWhileThePanelOffersIt", false, true, true, 0, 1},
                                         KeyCase{"NothingWhileTheRewardSequenceRuns", false, true, false, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(QuestKey, TheTutorialsArrowStepsOnAsOnATap) {
  engine::Settings::DeleteKey(Tutorial::kSettingKey);  // a first run
  auto* button = controls->takeButton->gameObject().AddComponent<QuestTutorialButton>();
  int pressed = 0;
  const engine::Connection tutorial = button->onPressed.Connect(this, 1, [&] { ++pressed; });
  questList->onQuestChanged.Raise(quest);
  panel->SetActive(false);
  PressQuestButton();
  EXPECT_EQ(takes, 1);
  EXPECT_EQ(pressed, 1) << "the quest arrow goes as it does on a tap";
}

TEST_F(QuestKey, TheNextQuestIsOfferedAgainAfterTheActiveOne) {
  questList->onQuestActivated.Raise(quest);
  questList->onQuestChanged.Raise(quest);
  EXPECT_EQ(controls->takeLabel->text, "TAKE");
  EXPECT_TRUE(controls->takeButton->interactable);
}

}  // namespace
