// The three needs falling by their step at their interval, and what reaching 0 does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/Needs/NeedsWorld.h"

namespace needstest {
namespace {

// One starting food level and what the first decay step makes of it. The step takes 1 and then
// clamps to 0..100: 0.4 becomes 0 rather than -0.6, and 150 becomes 100 rather than 149. A result
// of 0 kills, including when the level was 0 already.
struct DecayCase {
  const char* name;
  float foodBefore;
  float foodAfterFirstStep;
  bool dies;
};
void PrintTo(const DecayCase& c, std::ostream* os) { *os << c.name; }

class FoodDecay : public testing::TestWithParam<DecayCase> {};

// With quarter-second frames the default 0.5 s interval steps in frames 2, 4, 6...
TEST_P(FoodDecay, FirstStepStoresClampedLevelThenMaybeKills) {
  const DecayCase& c = GetParam();
  NeedsWorld w;
  EventLog log;
  Cat cat = w.AddCat({0, 0, 0}, c.foodBefore, 50, 50);
  w.Step();
  // The log was open before the cat was added, so this also shows that setting a starting level
  // announces nothing.
  EXPECT_TRUE(log.Only("food").empty());
  w.Step();
  std::vector<std::string> expected{"food " + std::to_string(c.foodAfterFirstStep) + "/" + std::to_string(100.0f)};
  if (c.dies) expected.push_back(std::string("died: ") + NeedsController::kHungerDeath);
  // Filters out the water and sleep entries, which fall in the same frame, but keeps the order of
  // the rest: the new level has to be announced before the death.
  std::vector<std::string> foodAndDeath;  // in the order raised
  for (const auto& e : log.entries)
    if (e.rfind("food", 0) == 0 || e.rfind("died", 0) == 0) foodAndDeath.push_back(e);
  EXPECT_EQ(foodAndDeath, expected);
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), c.foodAfterFirstStep);
  EXPECT_EQ(cat.controller->IsAlive(), !c.dies);

  // Frames 3 to 6, with steps in frames 4 and 6. Together with the first step that makes three, so
  // water and sleep go from 50 to 47 whether or not the cat has died.
  w.Step(4);  // two more steps of each need
  EXPECT_EQ(log.Only("food").size(), c.dies ? 1u : 3u) << "a need that killed decays no more";
  EXPECT_EQ(cat.needs->CurrentWaterAmount(), 47) << "the other needs keep falling";
  EXPECT_EQ(cat.needs->CurrentSleepAmount(), 47);
}

INSTANTIATE_TEST_SUITE_P(Levels, FoodDecay,
                         testing::Values(DecayCase{"OneLeft", 1, 0, true}, DecayCase{"LessThanAStep", 0.4f, 0, true},
                                         DecayCase{"SavedAtZero", 0, 0, true},
                                         DecayCase{"AboveMaximumIsCutNotLowered", 150, 100, false},
                                         DecayCase{"Plenty", 60, 59, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// With 0.25 s frames a 0.6 s interval is reached in frame 3, at 0.75. Restarting from 0 puts the
// next step in frame 6. Carrying the 0.15 over would bring it to 0.65 in frame 5, which is why the
// level is checked there.
TEST(NeedsDecay, RemainderIsDroppedAtEachStep) {
  NeedsWorld w;
  Cat cat = w.AddCat({0, 0, 0});
  cat.needs->foodDecreaseInterval = 0.6f;  // 0.75 accumulates before each step; 0.15 is dropped
  w.Step(2);
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), 100);
  w.Step(1);
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), 99);
  w.Step(2);
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), 99) << "the timer restarted from 0, not from 0.15";
  w.Step(1);
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), 98);
}

// Every need stands at 1, so a single step of any of them would log a level and a death. 40 frames
// would be 10 s of running time, yet the log stays empty.
TEST(NeedsDecay, StandingTimeStopsEveryNeed) {
  NeedsWorld w;
  EventLog log;
  w.AddCat({0, 0, 0}, 1, 1, 1);
  w.world.clock().timeScale = 0;
  w.Step(40);
  EXPECT_TRUE(log.entries.empty());
}

// Food reaches 0 in frame 2 and kills; water, from 2, reaches 0 in frame 4 with the cat already
// dead. That second empty need must add neither a log entry nor a new reason.
TEST(NeedsDecay, ANeedEmptyingWhileTheCatIsDeadChangesNothing) {
  NeedsWorld w;
  EventLog log;
  Cat cat = w.AddCat({0, 0, 0}, 1, 2, 50);
  w.Step(5);
  EXPECT_EQ(cat.needs->CurrentWaterAmount(), 0);
  EXPECT_EQ(log.Only("died"), (std::vector<std::string>{std::string("died: ") + NeedsController::kHungerDeath}))
      << "one death, one reason";
  EXPECT_EQ(cat.controller->DeathReason(), NeedsController::kHungerDeath);
  EXPECT_TRUE(cat.controller->animator->IsInState("Death"));
  // A trigger raised on a dead cat would stay set and send it back to Death from any state, right
  // after a revive.
  EXPECT_FALSE(cat.controller->animator->GetBool("Die")) << "no second death waits to follow a revive";
  EXPECT_EQ(cat.needs->CurrentSleepAmount(), 48) << "sleep keeps falling while the cat is dead";
}

TEST(NeedsDecay, RevivedCatGetsHungryAgain) {
  NeedsWorld w;
  Cat cat = w.AddCat({0, 0, 0}, 1, 50, 50);
  w.Step(5);
  ASSERT_FALSE(cat.controller->IsAlive());
  EXPECT_EQ(cat.needs->CurrentFoodAmount(), 0);
  cat.controller->Revive();
  EXPECT_EQ(cat.controller->DeathReason(), "") << "a revive clears the reason";
  // Food is still 0 after the revive, and the next decay step would kill again. The raise clamps
  // to 100, so any value below that afterwards comes from decay.
  cat.needs->IncreaseFood(9999);
  w.Step(6);
  EXPECT_LT(cat.needs->CurrentFoodAmount(), 100) << "the food decay that ended at the death runs again";
  // Both began at 50 and kept falling through the death. Five steps in the 11 frames bring each to
  // 45.
  EXPECT_EQ(cat.needs->CurrentWaterAmount(), cat.needs->CurrentSleepAmount())
      << "the others were never restarted twice";
}

struct KillerCase {
  const char* name;
  const char* reason;  // what the killer kills the cat with
};
void PrintTo(const KillerCase& c, std::ostream* os) { *os << c.name; }

class OtherKiller : public testing::TestWithParam<KillerCase> {};

// A car, the goat or the rival kill with their reason; the cat keeps it as it keeps the
// needs' own, and a second killer while the cat is dead changes nothing.
TEST_P(OtherKiller, ItsReasonIsTheDeathReasonUntilARevive) {
  NeedsWorld w;
  Cat cat = w.AddCat({0, 0, 0});
  w.Step();
  cat.controller->Die(GetParam().reason);
  w.Step();
  cat.controller->Die("Beaten by the rival cat");
  EXPECT_EQ(cat.controller->DeathReason(), GetParam().reason);
  cat.controller->Revive();
  EXPECT_EQ(cat.controller->DeathReason(), "");
}

INSTANTIATE_TEST_SUITE_P(Killers, OtherKiller,
                         testing::Values(KillerCase{"Car", "Died in car accident"},
                                         KillerCase{"Goat", "Caught by the goat"}),
                         [](const auto& p) { return std::string(p.param.name); });

// A raise of water from before by amount, with the level expected after it. The sum is clamped at
// both ends: 30 - 50 stops at 0 and 30 + 9999 at 100.
struct RaiseCase {
  const char* name;
  float before;
  float amount;
  float after;
};
void PrintTo(const RaiseCase& c, std::ostream* os) { *os << c.name; }

class WaterRaise : public testing::TestWithParam<RaiseCase> {};

// No frame is stepped, so decay cannot mix into the result. The log is opened after the cat is set
// up and must hold exactly one entry, even when the level does not change.
TEST_P(WaterRaise, ClampsAndAnnounces) {
  const RaiseCase& c = GetParam();
  NeedsWorld w;
  Cat cat = w.AddCat({0, 0, 0}, 100, c.before, 100);
  EventLog log;
  cat.needs->IncreaseWater(c.amount);
  EXPECT_EQ(cat.needs->CurrentWaterAmount(), c.after);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"water " + std::to_string(c.after) + "/" + std::to_string(100.0f)}));
}

INSTANTIATE_TEST_SUITE_P(Amounts, WaterRaise,
                         testing::Values(RaiseCase{"FillToMaximum", 30, 9999, 100}, RaiseCase{"Some", 30, 5, 35},
                                         RaiseCase{"NegativeStopsAtZero", 30, -50, 0},
                                         RaiseCase{"FullStillAnnounces", 100, 9999, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NeedsDecay, RaisingToZeroKillsOnlyAtTheNextStep) {
  NeedsWorld w;
  EventLog log;
  Cat cat = w.AddCat({0, 0, 0});
  // The step in frame 2 takes sleep to 99, and frame 3 leaves the timer halfway. After the raise
  // to 0, the cat therefore lives until the next step, in frame 4.
  w.Step(3);  // first step: sleep 99
  cat.needs->IncreaseSleep(-500);
  EXPECT_TRUE(cat.controller->IsAlive()) << "a raise never kills";
  w.Step(2);
  EXPECT_EQ(log.Only("sleep").back(), "sleep " + std::to_string(0.0f) + "/" + std::to_string(100.0f));
  EXPECT_FALSE(cat.controller->IsAlive());
  EXPECT_EQ(cat.controller->DeathReason(), NeedsController::kSleepDeath);
}

}  // namespace
}  // namespace needstest
