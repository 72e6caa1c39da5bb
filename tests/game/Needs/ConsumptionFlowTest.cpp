// The action key, the walk onto a consumable, and what Consume applies when the
// eat, drink or sleep animation ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "game/economy/Wallet.h"
#include "game/save/UserDataService.h"
#include "support/InjectWith.h"
#include "tests/game/Needs/NeedsWorld.h"

namespace needstest {
namespace {

using engine::Input;
using engine::KeyCode;

// Each test starts with a cat at the origin whose needs all stand at 50, so an amount in the log
// reads as a change from 50: a meal that gives 5 shows as 55. The decay intervals are stretched
// far beyond any test's length to keep those sums exact.
class ConsumptionFlow : public testing::Test {
 protected:
  void SetUp() override {
    cat = w.AddCat({0, 0, 0}, 50, 50, 50);
    // No decay in the way of the amounts.
    cat.needs->foodDecreaseInterval = cat.needs->waterDecreaseInterval = cat.needs->sleepDecreaseInterval = 1e6f;
    w.Step();
  }

  // Steps until the condition holds; false if it never did within the frames.
  bool StepUntil(const std::function<bool()>& done, int frames = 80) {
    // The condition is tested before each step, so one that already holds costs no frame. At
    // quarter-second frames the default limit is 20 s of game time.
    for (int i = 0; i < frames && !done(); ++i) w.Step();
    return done();
  }

  // Assigns the saved amount rather than adding to it, so a second call replaces the first. It
  // writes the record directly, and the wallet built on that record reports the new amount.
  void AddMoney(int amount) { service.record.MoneyAmount = amount; }
  // A bowl paid from the wallet.
  template <class Bowl>
  Bowl* AddBowl(const glm::vec3& at, int price) {
    auto* bowl = w.Add<Bowl>("Bowl", at);
    bowl->price = price;
    testsupport::InjectWith(*bowl, wallet);
    return bowl;
  }

  // Declared ahead of the wallet, which is built on it. Members are destroyed in reverse order, so
  // the world and its bowls go first, then the wallet, then this.
  UserDataService service;
  Wallet wallet{service};  // outlives the world, as the run's does
  NeedsWorld w;
  Cat cat;
};

// Food lies ahead and a bed behind, both registered at the same time. One press must choose the
// food and leave the bed registered and sleep at 50.
TEST_F(ConsumptionFlow, FoodIsWalkedToAndEatenBeforeTheBed) {
  auto* food = w.Add<Food>("Food", {0, 0, 1.5f});
  auto* bed = w.Add<Bed>("Bed", {0, 0, -1.5f});
  cat.needs->SetCurrentFood(food);
  cat.needs->SetCurrentBed(bed);
  EventLog log;
  w.PressE();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"interact"}));
  EXPECT_TRUE(cat.needs->IsWalking());
  EXPECT_FALSE(cat.input->enabled()) << "the walk takes the cat from the player";
  EXPECT_FLOAT_EQ(cat.controller->yInput, 0.1f);

  // The engine's pointer turns false once the food is destroyed, so it can be polled safely across
  // frames, which the raw pointer cannot.
  engine::Ptr<Food> eaten = food;
  ASSERT_TRUE(StepUntil([&] { return !eaten; }));
  // The first interact comes with the press and the second when the meal is over, with the new
  // food level announced between them. The level is 50 plus the food's 5.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"interact", "food 55.000000/100.000000", "interact", "ate"}));
  EXPECT_EQ(cat.needs->CurrentFood(), nullptr);
  EXPECT_EQ(cat.needs->CurrentBed(), bed);
  EXPECT_TRUE(cat.input->enabled());
  EXPECT_EQ(cat.needs->CurrentSleepAmount(), 50);
  EXPECT_LE(glm::length(cat.object->transform().position() - glm::vec3(0, 0, 1.5f)), 0.6f);
}

// With loose food and a bowl both registered, the cat heads for both, but one meal must result:
// food rises once to 55 and none of the 100 in the wallet is spent.
TEST_F(ConsumptionFlow, FoodAndBowlTogetherWalkBothAndLooseFoodWins) {
  AddMoney(100);
  auto* food = w.Add<Food>("Food", {0, 0, 1.5f});
  auto* bowl = AddBowl<FoodBowl>({0, 0, 1.7f}, 10);
  cat.needs->SetCurrentFood(food);
  cat.needs->SetCurrentFoodBowl(bowl);
  EventLog log;
  w.PressE();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"interact"})) << "one interaction for the two walks";
  EXPECT_TRUE(cat.needs->IsWalking());

  engine::Ptr<Food> eaten = food;
  ASSERT_TRUE(StepUntil([&] { return !eaten; }));
  EXPECT_EQ(log.Only("food"), (std::vector<std::string>{"food 55.000000/100.000000"}));
  EXPECT_EQ(wallet.Amount(), 100) << "the loose food is eaten first, for free";
  EXPECT_EQ(cat.needs->CurrentFoodBowl(), bowl);
}

// Key timing for one walk at quarter-second frames. Counting the release frame as the first,
// quietFrames 2 and heldFrames 1 put the key down in the frame that reaches 1.0 s, which still
// does not cancel. With 4 and 1 it is down in the frame that reaches 1.5 s, which does.
struct CancelCase {
  const char* name;
  int quietFrames;  // from the press, before the arrow key goes down
  int heldFrames;
  bool cancelled;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class WalkCancel : public ConsumptionFlow, public testing::WithParamInterface<CancelCase> {};

TEST_P(WalkCancel, SteeringCancelsOnlyAfterTheFirstSecond) {
  const CancelCase& c = GetParam();
  // Eight units away, so the cat is still on its way when the uncancelled cases are checked.
  auto* bed = w.Add<Bed>("Bed", {0, 0, 8});
  cat.needs->SetCurrentBed(bed);
  EventLog log;
  w.PressE();  // the walk's first second starts in the release frame
  EXPECT_TRUE(log.entries.empty()) << "a walk to bed starts without an interaction";
  w.Step(c.quietFrames);
  Input::SetKeyState(KeyCode::A, true);
  w.Step(c.heldFrames);
  Input::SetKeyState(KeyCode::A, false);
  // One more frame with the key up. In the uncancelled cases it carries the walk past the first
  // second, so it also shows that an early key press is not remembered and applied later.
  w.Step();
  EXPECT_EQ(cat.needs->IsWalking(), !c.cancelled);
  EXPECT_EQ(cat.input->enabled(), c.cancelled);
  EXPECT_TRUE(log.entries.empty()) << "the bed walk swapped no camera, so its cancel swaps none back";
}

INSTANTIATE_TEST_SUITE_P(Timing, WalkCancel,
                         testing::Values(CancelCase{"WithinTheFirstSecond", 1, 2, false},
                                         CancelCase{"AtExactlyOneSecond", 2, 1, false},
                                         CancelCase{"AfterTheFirstSecond", 4, 1, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A walk to food begins with an interaction, unlike a walk to bed, so cancelling it has to raise a
// second one. Two entries and no food level mean the view went back without a meal.
TEST_F(ConsumptionFlow, ACancelledWalkToFoodSwapsTheCameraBack) {
  cat.needs->SetCurrentFood(w.Add<Food>("Food", {0, 0, 8}));
  EventLog log;
  w.PressE();
  w.Step(5);  // past the first second
  Input::SetKeyState(KeyCode::W, true);
  w.Step();
  Input::SetKeyState(KeyCode::W, false);
  EXPECT_FALSE(cat.needs->IsWalking());
  EXPECT_EQ(log.entries, (std::vector<std::string>{"interact", "interact"}));
}

TEST_F(ConsumptionFlow, TheOnScreenStickCancelsAWalk) {
  cat.needs->SetCurrentFood(w.Add<Food>("Food", {0, 0, 8}));
  w.PressE();
  w.Step(5);
  engine::TouchInput::RegisterAxis("VerticalJoystick");  // as the stick does while it shows
  // Half a push backwards on the stick is enough; no key is down, so the cancel can come from the
  // axis alone.
  engine::TouchInput::SetAxisValue("VerticalJoystick", -0.5f);
  w.Step();
  // The axes are shared by the whole process. Removing this one before the checks keeps it from
  // steering the cat in a later test.
  engine::TouchInput::UnregisterAxis("VerticalJoystick");
  EXPECT_FALSE(cat.needs->IsWalking());
  EXPECT_TRUE(cat.input->enabled());
}

// The food is within reach, so the walk ends at once and the meal is requested while the animator
// is off. No eating state means no animation end to give the input back, so the walk itself has to
// notice and undo its hold on the cat.
TEST_F(ConsumptionFlow, AnEatThatCannotBeginHandsTheCatBack) {
  auto* food = w.Add<Food>("Food", {0, 0, 0.3f});
  cat.needs->SetCurrentFood(food);
  cat.controller->animator->SetEnabled(false);  // no state can begin, as in the air
  EventLog log;
  w.PressE();
  EXPECT_FALSE(cat.input->enabled());
  w.Step(3);
  EXPECT_TRUE(cat.input->enabled()) << "the player has the cat again";
  EXPECT_EQ(log.entries, (std::vector<std::string>{"interact", "interact"})) << "and the follow view";
  EXPECT_EQ(cat.needs->CurrentFood(), food) << "nothing was eaten";
  cat.controller->animator->SetEnabled(true);
  // The eat request must have been withdrawn along with the input. Were it still set, the animator
  // would leave Idle for Eat as soon as it ran again.
  w.Step(3);
  EXPECT_TRUE(cat.controller->animator->IsInState("Idle")) << "no meal left waiting to start later";
}

TEST_F(ConsumptionFlow, TheCatFacesWhatItEatsWithItsHeadOverIt) {
  auto* food = w.Add<Food>("Food", {0.4f, 0, 0.2f});  // ahead and to the right, within reach
  cat.needs->SetCurrentFood(food);
  w.PressE();
  const engine::Transform& body = cat.object->transform();
  const glm::vec3 toFood = glm::normalize(glm::vec3(0.4f, 0, 0.2f));
  // A dot product of 0.99 allows a turn about 8 degrees off.
  EXPECT_GT(glm::dot(body.forward(), toFood), 0.99f);
  // The cat has to stop with its body kHeadReach short of the food, not on top of it. Only x and z
  // are compared, so the height of the food does not matter.
  const glm::vec3 head = body.position() + body.forward() * WalkToConsumable::kHeadReach;
  EXPECT_LT(glm::length(glm::vec2(head.x - 0.4f, head.z - 0.2f)), 0.01f);
}

// The drinking place and the water are three units apart, so walking to the one does not settle
// where to look. The cat has no distance to cover and must still turn towards the water itself.
TEST_F(ConsumptionFlow, FromItsDrinkingPlaceTheCatTurnsToTheWater) {
  auto* water = w.Add<Water>("Fountain", {-3, 0, 0});
  water->drinkPosition = &w.world.CreateObject("DrinkHere")->transform();  // right where the cat stands
  cat.needs->SetCurrentWater(water);
  w.PressE();
  const engine::Transform& body = cat.object->transform();
  EXPECT_GT(glm::dot(body.forward(), glm::vec3(-1, 0, 0)), 0.99f) << "not its back to the fountain";
  EXPECT_LT(glm::length(body.position()), 0.05f) << "it stays at its drinking place";
}

// Food behind the cat (a fish on a market table, the cat at the table's edge): the walk
// turns the cat on the spot first instead of walking off the other way.
struct BehindCase {
  const char* name;
  glm::vec3 food;
};
void PrintTo(const BehindCase& c, std::ostream* os) { *os << c.name; }

class FoodBehind : public ConsumptionFlow, public testing::WithParamInterface<BehindCase> {};

TEST_P(FoodBehind, TheWalkTurnsToTheFoodFirst) {
  auto* food = w.Add<Food>("Food", GetParam().food);
  cat.needs->SetCurrentFood(food);
  engine::Ptr<Food> eaten = food;
  // The straight distance to the food is the yardstick for both limits. For StraightBehind it is
  // 1.5, so the cat may never be more than 1.55 away and must walk less than 2.0 in all.
  const float start = glm::length(GetParam().food);
  float farthest = 0, walked = 0;
  // Taken before the press, so movement during the two frames of PressE counts towards the
  // distance walked.
  glm::vec3 last = cat.object->transform().position();
  w.PressE();
  for (int frame = 0; frame < 5 * 50 && eaten; ++frame) {
    // Frames of 0.02 s follow the path closely enough to see a curve away from the food that
    // quarter-second frames could step over. 250 of them make the 5 s.
    w.Step(1, 1.0f / 50);
    const glm::vec3 at = cat.object->transform().position();
    walked += glm::length(at - last);
    last = at;
    // The food may have been eaten in this very step, and then it has no position left to measure.
    if (eaten) farthest = std::max(farthest, glm::length(eaten->transform().position() - at));
  }
  EXPECT_FALSE(eaten) << "eaten within 5 s";
  EXPECT_LE(farthest, start + 0.05f) << "never farther from the food than where it started";
  EXPECT_LT(walked, start + 0.5f) << "no detour";
}

INSTANTIATE_TEST_SUITE_P(Sides, FoodBehind,
                         testing::Values(BehindCase{"StraightBehind", {0, 0, -1.5f}},
                                         BehindCase{"BehindToTheLeft", {-0.9f, 0, -1.2f}},
                                         BehindCase{"BehindToTheRight", {0.9f, 0, -1.2f}},
                                         BehindCase{"ToOneSide", {1.4f, 0, 0.1f}}),
                         [](const auto& p) { return std::string(p.param.name); });

// Food at 0.3 is already within reach, so there is no walk to cancel or steer. Input must stay off
// all the same until the eating animation ends, and four frames are enough for its half second.
TEST_F(ConsumptionFlow, ArrivingInTheFirstStepEatsAtOnce) {
  auto* food = w.Add<Food>("Food", {0, 0, 0.3f});
  cat.needs->SetCurrentFood(food);
  EventLog log;
  w.PressE();
  EXPECT_FALSE(cat.needs->IsWalking()) << "nothing left to hold";
  EXPECT_EQ(cat.controller->yInput, 0) << "no steering";
  EXPECT_FALSE(cat.input->enabled()) << "the input waits for the meal";
  engine::Ptr<Food> eaten = food;
  ASSERT_TRUE(StepUntil([&] { return !eaten; }, 4));
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), 55);
}

// One purchase from a bowl. foodAfter and moneyAfter are the levels once the eating state is over;
// food starts at 50 and a paid meal adds 5.
struct BowlCase {
  const char* name;
  int money;
  int price;
  float foodAfter;
  int moneyAfter;
  std::vector<std::string> events;  // after the walk's own interaction
};
void PrintTo(const BowlCase& c, std::ostream* os) { *os << c.name; }

class BowlPayment : public ConsumptionFlow, public testing::WithParamInterface<BowlCase> {};

// Payment is settled at the end of the animation, not at the press, so a cat that is one coin
// short still walks up and gets its view back. It then logs "cannot pay" in place of a food level
// and "ate", and neither food nor money changes.
TEST_P(BowlPayment, PaysOnlyWithEnoughMoney) {
  const BowlCase& c = GetParam();
  AddMoney(c.money);
  auto* bowl = AddBowl<FoodBowl>({0, 0, 0.2f}, c.price);
  cat.needs->SetCurrentFoodBowl(bowl);
  EventLog log;
  w.PressE();
  w.Step(4);  // the eating state ends
  std::vector<std::string> expected{"interact"};
  expected.insert(expected.end(), c.events.begin(), c.events.end());
  EXPECT_EQ(log.entries, expected);
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), c.foodAfter);
  EXPECT_EQ(wallet.Amount(), c.moneyAfter);
  EXPECT_EQ(cat.needs->CurrentFoodBowl(), bowl) << "a bowl stays registered";
  EXPECT_TRUE(cat.input->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Money, BowlPayment,
    testing::Values(BowlCase{"ExactlyEnough", 10, 10, 55, 0, {"food 55.000000/100.000000", "interact", "ate"}},
                    BowlCase{"OneShort", 9, 10, 50, 9, {"cannot pay", "interact"}},
                    BowlCase{"Free", 0, 0, 55, 0, {"food 55.000000/100.000000", "interact", "ate"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Drinking loose water clears its registration, so the second press finds nothing and the log
// stays at four entries. The bowl is registered once and drunk from twice.
TEST_F(ConsumptionFlow, FreeWaterTakesAFreshEntryABowlDoesNot) {
  AddMoney(100);
  auto* water = w.Add<Water>("Water", {0, 0, 0.2f});
  cat.needs->SetCurrentWater(water);
  EventLog log;
  w.PressE();
  w.Step(4);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"interact", "water 55.000000/100.000000", "interact", "drank"}));
  EXPECT_EQ(cat.needs->CurrentWater(), nullptr);
  w.PressE();
  w.Step(4);
  EXPECT_EQ(log.entries.size(), 4u) << "nothing registered any more";

  auto* bowl = AddBowl<WaterBowl>({0, 0, 0.2f}, 30);
  cat.needs->SetCurrentWaterBowl(bowl);
  for (int drink = 0; drink < 2; ++drink) {
    w.PressE();
    w.Step(4);
  }
  // 50 to start with, 5 from the free water and 5 from each of the two bowl drinks. The wallet
  // pays 30 twice, leaving 40 of the 100.
  EXPECT_EQ(cat.needs->CurrentWaterAmount(), 65);
  EXPECT_EQ(wallet.Amount(), 40);
}

TEST_F(ConsumptionFlow, SleepFillsTheNeedAndStopsTheSnoring) {
  auto* bed = w.Add<Bed>("Bed", {0, 0, 0.2f});
  auto* snore = cat.object->AddComponent<engine::AudioSource>();
  // Keeps the source silent until the cat lies down, so the later isPlaying check can credit the
  // sleep for the sound.
  snore->SetPlayOnAwake(false);
  snore->SetClip(engine::AudioClip::LoadAsset(TOWNCAT_ASSETS_DIR "/sounds/sleep.wav"));
  // A looping clip does not run out by itself, so the silence after the sleep has to come from a
  // stop.
  snore->SetLoop(true);
  cat.needs->sleepSource = snore;
  cat.needs->SetCurrentBed(bed);
  EventLog log;
  w.PressE();
  EXPECT_TRUE(snore->isPlaying()) << "the cat snores from the moment it lies down";
  w.Step(4);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"sleep 100.000000/100.000000", "slept"}));
  EXPECT_FALSE(snore->isPlaying());
  EXPECT_EQ(cat.needs->CurrentBed(), bed);
}

// Calls Consume directly with the input switched off by hand. It must return the input even when
// there is nothing to apply, and announce nothing; a press with nothing registered starts no walk
// either.
TEST_F(ConsumptionFlow, ConsumeWithNothingRegisteredOnlyHandsInputBack) {
  cat.input->SetEnabled(false);
  EventLog log;
  cat.needs->Consume();
  EXPECT_TRUE(cat.input->enabled());
  EXPECT_TRUE(log.entries.empty());
  w.PressE();
  EXPECT_FALSE(cat.needs->IsWalking());
  EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace needstest
