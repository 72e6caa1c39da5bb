// The first-run guide: the arrows step on their own events and stop for good once the cat
// has slept, action-hint zones speak to the player only, and the quest button blinks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "game/needs/NeedsController.h"
#include "game/quests/MouseQuest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/QuestTutorialButton.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialActionHint.h"
#include "support/InjectWith.h"

namespace {

// Steps of 0.02 s: the twenty steps of the blink test below cover 0.4 s of game time.
constexpr float kFrame = 1.0f / 50;
using Names = std::vector<std::string>;

// A scene with the tutorial and its four arrows, all hidden as the scene starts them, and
// the quest button and tutorial hunt it listens to.
struct TutorialScene {
  // Whatever step the guide should resume must already be in the settings when this runs, because
  // building the scene also starts it. The caller gets a scene that is one frame old and can raise
  // events at once.
  TutorialScene() {
    questButton = world.CreateObject("QuestButton")->AddComponent<QuestTutorialButton>();  // never blinks: no quests
    mice = world.CreateObject("Mice")->AddComponent<MouseQuest>();
    mice->SetEnabled(false);  // its notice is raised by hand
    auto* quests = world.CreateObject("Quests")->AddComponent<QuestManager>();
    // The tutorial is handed the manager and the button, not the hunt itself. This list is what
    // links the manager to the hunt in this scene.
    quests->quests = {mice};
    quests->SetEnabled(false);
    engine::GameObject* guide = world.CreateObject("Tutorial");
    guide->SetActive(false);  // woken once wired, as a scene is
    tutorial = guide->AddComponent<Tutorial>();
    testsupport::InjectWith(*tutorial, quests, questButton);
    // This order fixes the indices used just below and also the order in which Shown() lists
    // names. All four start hidden, so an arrow that a test sees was shown by the tutorial.
    for (const char* name : {"Quest", "Food", "Water", "Sleep"}) {
      engine::GameObject* arrow = world.CreateObject(name);
      arrow->SetActive(false);
      arrows.push_back(arrow);
    }
    tutorial->questArrow = arrows[0];
    tutorial->foodArrow = arrows[1];
    tutorial->waterArrow = arrows[2];
    tutorial->sleepArrow = arrows[3];
    guide->SetActive(true);
    // A whole frame passes before the first event, so work the components leave to their first
    // frame is done by the time a test looks.
    world.Step(kFrame);
  }
  // Reads each arrow's own active flag, so hiding a parent would not count as hiding the arrow.
  // With no arrow shown the result is an empty list, which is what the finished cases expect.
  Names Shown() const {
    Names names;
    for (const auto* arrow : arrows)
      if (arrow->activeSelf()) names.push_back(arrow->name);
    return names;
  }

  // The pointers below are borrowed from this world and are valid only as long as it is. Nothing
  // in this struct deletes what they point to.
  engine::World world;
  QuestTutorialButton* questButton = nullptr;
  MouseQuest* mice = nullptr;
  Tutorial* tutorial = nullptr;
  std::vector<engine::GameObject*> arrows;
};

using Happening = engine::Event<>& (*)(TutorialScene&);
// Raises the button's event directly instead of calling OnTap, which presses nothing once the
// tutorial is finished. The finished case therefore checks that the tutorial itself ignores the
// event, not that the button held it back.
engine::Event<>& Tapped(TutorialScene& scene) { return scene.questButton->onPressed; }
engine::Event<>& MiceCaught(TutorialScene& scene) { return scene.mice->onTutorialQuestComplete; }
// The three needs events are static and belong to no scene, so the parameter is there just to fit
// Happening. Scenes built one after the other listen to the same events.
engine::Event<>& Ate(TutorialScene&) { return NeedsController::onCatConsumedFood; }
engine::Event<>& Drank(TutorialScene&) { return NeedsController::onCatConsumedWater; }
engine::Event<>& Slept(TutorialScene&) { return NeedsController::onCatSlept; }

// One row of the table: what is stored, which events are raised in which order, and what must be
// visible and stored afterwards.
struct ArrowCase {
  const char* name;
  std::optional<int> stored;  // the "Tutorial" setting at start; none: never written
  std::vector<Happening> events;
  Names shown;
  bool finished;
  bool restart = false;  // `shown` is what the next start shows, in a new scene
};
// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes. It must stay in the same namespace as ArrowCase for that.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

// Both keys have to go together. Progress is carried to the next start, so a step left behind
// would make the following case begin midway, for example at Food where it expects Quest.
void ForgetTheTutorial() {
  engine::Settings::DeleteKey(Tutorial::kSettingKey);
  engine::Settings::DeleteKey(Tutorial::kStepKey);
}

class TutorialArrows : public testing::TestWithParam<ArrowCase> {
 protected:
  // Runs before the test body builds its scene, so the stored value is there when the tutorial
  // starts. With no value the key stays absent, which is a different start from a stored 0,
  // although both must lead to the quest arrow.
  void SetUp() override {
    ForgetTheTutorial();
    if (GetParam().stored) engine::Settings::SetInt(Tutorial::kSettingKey, *GetParam().stored);
  }
  void TearDown() override { ForgetTheTutorial(); }
};

TEST_P(TutorialArrows, EachStepActsOnItsOwnEventInTurn) {
  Names shown;
  {
    // The inner block ends this scene before a restart case builds the next one, so two tutorials
    // never listen to the static needs events at once.
    TutorialScene scene;
    // No frame is stepped between events or before the arrows are read, so the tutorial has to
    // react within Raise. For Tapped, MiceCaught, Ate the arrows go Quest, none, Food, Water.
    for (Happening event : GetParam().events) event(scene).Raise();
    shown = scene.Shown();
  }
  // The second scene is given no events, and its arrows start hidden again. What it shows can come
  // only from the settings the first scene left: Tapped and MiceCaught there give Food here.
  if (GetParam().restart) shown = TutorialScene().Shown();
  EXPECT_EQ(shown, GetParam().shown);
  // Asked after every scene is gone, so the answer rests on what was stored and not on a live
  // tutorial.
  EXPECT_EQ(Tutorial::IsFinished(), GetParam().finished);
}

// The first rows walk the events in order, then come events out of turn: eating first leaves Quest
// up and drinking too early leaves Food up, while sleeping ends the guide from any step. The last
// rows repeat some of these across a restart. Each name becomes part of a test name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialArrows,
    testing::Values(
        ArrowCase{"NoStoredValueShowsTheQuestArrow", std::nullopt, {}, {"Quest"}, false},
        ArrowCase{"ZeroStoredShowsTheQuestArrow", 0, {}, {"Quest"}, false},
        ArrowCase{"FinishedShowsNothingWhateverHappens", 1, {&Tapped, &MiceCaught, &Ate, &Drank, &Slept}, {}, true},
        ArrowCase{"TheTapHidesTheQuestArrow", std::nullopt, {&Tapped}, {}, false},
        ArrowCase{"TheTutorialQuestShowsTheFoodArrow", std::nullopt, {&Tapped, &MiceCaught}, {"Food"}, false},
        ArrowCase{"EatingMovesOnToWater", std::nullopt, {&Tapped, &MiceCaught, &Ate}, {"Water"}, false},
        ArrowCase{"DrinkingMovesOnToSleep", std::nullopt, {&Tapped, &MiceCaught, &Ate, &Drank}, {"Sleep"}, false},
        ArrowCase{"SleepingFinishesIt", std::nullopt, {&Tapped, &MiceCaught, &Ate, &Drank, &Slept}, {}, true},
        ArrowCase{"EatingBeforeTheHuntShowsNoWaterArrow", std::nullopt, {&Ate}, {"Quest"}, false},
        ArrowCase{
            "DrinkingBeforeEatingKeepsTheFoodArrow", std::nullopt, {&Tapped, &MiceCaught, &Drank}, {"Food"}, false},
        ArrowCase{"SleepingAtAnyTimeFinishesItAndTakesEveryArrow", std::nullopt, {&Slept}, {}, true},
        ArrowCase{"NothingAfterTheFinish", std::nullopt, {&Slept, &MiceCaught, &Ate}, {}, true},
        ArrowCase{"TheNextStartAfterTheTapShowsNoQuestArrow", std::nullopt, {&Tapped}, {}, false, true},
        ArrowCase{
            "TheNextStartAfterTheHuntShowsTheFoodArrow", std::nullopt, {&Tapped, &MiceCaught}, {"Food"}, false, true},
        ArrowCase{"TheNextStartAfterADrinkShowsTheSleepArrow",
                  std::nullopt,
                  {&Tapped, &MiceCaught, &Ate, &Drank},
                  {"Sleep"},
                  false,
                  true},
        ArrowCase{"TheNextStartAfterTheFinishShowsNothing",
                  std::nullopt,
                  {&Tapped, &MiceCaught, &Ate, &Drank, &Slept},
                  {},
                  true,
                  true}),
    [](const testing::TestParamInfo<ArrowCase>& c) { return std::string(c.param.name); });

// Action-hint zones: a player body and a stray body (a pigeon, a passer-by).
class ActionHints : public testing::Test {
 protected:
  // The setting is cleared first because a finished tutorial keeps the zones silent, which would
  // empty the log in the other tests.
  ActionHints() {
    engine::Settings::DeleteKey(Tutorial::kSettingKey);
    zone = world.CreateObject("HintFood")->AddComponent<TutorialActionHint>();
    zone->hint = "Press E to eat";
    player = Body("Cat", "Player");
    stray = Body("Pigeon", "Untagged");
    enteredConnection =
        zone->onEnteredActionZone.Connect(this, 1, [this](const std::string& hint) { log.push_back("show " + hint); });
    completedConnection = zone->onActionCompleted.Connect(this, 2, [this] { log.push_back("hide"); });
    world.Step(kFrame);
  }
  ~ActionHints() override { engine::Settings::DeleteKey(Tutorial::kSettingKey); }

  // Tests hand the returned collider to OnTriggerEnter and OnTriggerExit themselves, so where the
  // bodies stand does not matter. The tag is what tells the cat from the pigeon.
  engine::BoxCollider* Body(const char* name, const char* tag) {
    engine::GameObject* object = world.CreateObject(name);
    object->tag = tag;
    object->AddComponent<engine::Rigidbody>();
    return object->AddComponent<engine::BoxCollider>();
  }
  // The key is held for one frame and up for the next, because a release is a change between two
  // frames. Setting it down and up without a step between would leave no frame in which it was
  // held.
  void ReleaseE() {
    engine::Input::SetKeyState(engine::KeyCode::E, true);
    world.Step(kFrame);
    engine::Input::SetKeyState(engine::KeyCode::E, false);
    world.Step(kFrame);
  }

  engine::World world;
  TutorialActionHint* zone = nullptr;
  engine::BoxCollider* player = nullptr;
  engine::BoxCollider* stray = nullptr;
  // Both events write to this one list, so a comparison checks their order and catches repeats as
  // well as gaps.
  Names log;
  engine::Connection enteredConnection;
  engine::Connection completedConnection;
};

TEST_F(ActionHints, ThePlayerEnteringShowsTheHintAndTheKeyCompletesItOnce) {
  zone->OnTriggerEnter(*player);
  ReleaseE();
  ReleaseE();  // a completed zone stays silent
  zone->OnTriggerEnter(*player);
  EXPECT_EQ(log, (Names{"show Press E to eat", "hide"}));
  EXPECT_TRUE(zone->clicked);
}

TEST_F(ActionHints, OnlyThePlayersLeavingHidesTheHint) {
  zone->OnTriggerEnter(*player);
  // The stray's entry must add nothing to the log, neither a second "show" nor a "hide".
  zone->OnTriggerEnter(*stray);
  zone->OnTriggerExit(*stray);  // a pigeon flying off leaves the cat's hint alone
  EXPECT_EQ(log, (Names{"show Press E to eat"}));
  zone->OnTriggerExit(*player);
  EXPECT_EQ(log, (Names{"show Press E to eat", "hide"}));
  EXPECT_FALSE(zone->clicked) << "leaving is not doing the action";
}

// The food arrow's route crosses the basket's zone: walking through it and eating elsewhere
// later has not slept, so the basket's hint shows again on the next visit.
TEST_F(ActionHints, OnlyTheKeyReleasedInTheZoneDoesItsAction) {
  zone->OnTriggerEnter(*player);
  zone->OnTriggerExit(*player);
  // The hint has been seen by now but the player is outside, so this separates having visited the
  // zone from being in it.
  ReleaseE();
  EXPECT_FALSE(zone->clicked);
  zone->OnTriggerEnter(*player);
  ReleaseE();
  EXPECT_EQ(log, (Names{"show Press E to eat", "hide", "show Press E to eat", "hide"}));
  EXPECT_TRUE(zone->clicked);
}

TEST_F(ActionHints, ThePlayersBodiesAreInTheZoneUntilTheLastLeavesOrIsSwitchedOff) {
  // A second collider on the cat's own object, so it carries the same "Player" tag and counts as
  // another body of the player.
  engine::BoxCollider* sphere = player->gameObject().AddComponent<engine::BoxCollider>();
  zone->OnTriggerEnter(*player);
  zone->OnTriggerEnter(*sphere);  // its interaction volume comes in after its solid
  zone->OnTriggerExit(*player);
  EXPECT_EQ(log, (Names{"show Press E to eat"})) << "one body is still in";
  // Two entries and one exit would leave a plain counter at 1, and the key below would then
  // complete the hint. A body that is switched off must stop counting although no exit is ever
  // reported for it.
  sphere->SetEnabled(false);  // leaves without a notice
  ReleaseE();
  EXPECT_FALSE(zone->clicked);
}

TEST_F(ActionHints, TheKeyDoesNothingBeforeThePlayerCameAndAFinishedTutorialShowsNone) {
  ReleaseE();
  EXPECT_TRUE(log.empty());
  // Written after the zone has started, so the zone has to consult the setting when the player
  // comes and cannot rely on a value read at its start.
  engine::Settings::SetInt(Tutorial::kSettingKey, 1);
  zone->OnTriggerEnter(*player);
  ReleaseE();
  EXPECT_TRUE(log.empty());
}

class QuestButtonBlink : public testing::Test {
 protected:
  // Image and button share one object, and the press counter is connected before that object is
  // woken, so no press can be missed.
  QuestButtonBlink() {
    engine::Settings::DeleteKey(Tutorial::kSettingKey);
    engine::GameObject* object = world.CreateObject("QuestButton");
    object->SetActive(false);  // woken once wired, as a scene is
    image = object->AddComponent<engine::Image>();
    button = object->AddComponent<QuestTutorialButton>();
    quests = world.CreateObject("Quests")->AddComponent<QuestManager>();
    quests->SetEnabled(false);  // its events are raised by hand
    testsupport::InjectWith(*button, quests);
    pressed = button->onPressed.Connect(this, 1, [this] { ++presses; });
    object->SetActive(true);
    world.Step(kFrame);
  }
  ~QuestButtonBlink() override { engine::Settings::DeleteKey(Tutorial::kSettingKey); }

  // What the blink should show now: |sin 2t| in every channel, alpha included.
  static float Expected() { return static_cast<float>(std::min(1.0, std::abs(std::sin(2.0 * engine::Time::time())))); }

  engine::World world;
  engine::Image* image = nullptr;
  QuestTutorialButton* button = nullptr;
  QuestManager* quests = nullptr;
  engine::Connection pressed;
  int presses = 0;
};

TEST_F(QuestButtonBlink, ANewQuestBlinksAndATapSteadiesAndPresses) {
  // Null stands in for the quest: the notice alone starts the blink.
  quests->onQuestChanged.Raise(nullptr);
  for (int i = 0; i < 20; ++i) {
    world.Step(kFrame);
    // Computed after the step, so it uses the same clock value as the frame that coloured the
    // image. At a time of 0.4 s it is |sin 0.8|, about 0.717.
    const float v = Expected();
    ASSERT_NEAR(image->color().a, v, 1e-4f) << "frame " << i;
    ASSERT_NEAR(image->color().r, v, 1e-4f) << "frame " << i;
  }
  button->OnTap();
  // One more frame shows that nothing colours the image again after the tap has made it white.
  world.Step(kFrame);
  EXPECT_EQ(image->color(), engine::Color::white) << "a tap stops the blink";
  EXPECT_EQ(presses, 1);
}

TEST_F(QuestButtonBlink, AFinishedTutorialStillBlinksButItsTapPressesNothing) {
  engine::Settings::SetInt(Tutorial::kSettingKey, 1);
  quests->onQuestChanged.Raise(nullptr);
  // Were a second blink running beside the first, the tap below could stop one while the other
  // went on colouring the image.
  quests->onQuestChanged.Raise(nullptr);  // a restart, not a second blink
  world.Step(kFrame);
  EXPECT_NEAR(image->color().a, Expected(), 1e-4f);
  button->OnTap();
  world.Step(kFrame);
  EXPECT_EQ(image->color(), engine::Color::white);
  EXPECT_EQ(presses, 0);
}

}  // namespace
