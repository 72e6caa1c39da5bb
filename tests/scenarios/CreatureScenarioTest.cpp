// The hunting quests in the real town, headless, as a player plays them: the mice hunted
// down in their back yard, and the goat in its meadow pen catching a cat that stands still
// or losing one that jumps onto the hay bale.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"
#include "scenarios/GameScene.h"
#include "scenarios/Moves.h"

namespace {

using scenario::HuntTheMice;
using scenario::Moves;

int GoatQuest() { return scenario::QuestIndex("Anchors/Quests/Goat"); }

int Count(const nlohmann::json& report, const std::string& type) {
  int n = 0;
  for (const auto& creature : report["creatures"]) n += creature["type"] == type;
  return n;
}

const nlohmann::json* Find(const nlohmann::json& report, const std::string& type) {
  for (const auto& creature : report["creatures"])
    if (creature["type"] == type) return &creature;
  return nullptr;
}

TEST(CreatureScenario, TheMiceAreHuntedDownAndTheRewardIsPaid) {
  Moves hunt = HuntTheMice();
  const double caught = hunt.time();
  hunt.Then(1.5, "tap HUD/CompletePanel/Window/Ok");
  const auto report = scenario::PlayFrom(UserData(), {caught + 9, hunt.text()});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(Count(report, "MouseAI"), 0);
  EXPECT_EQ(report["money"], 50 + 20) << "the hunt's reward";
  EXPECT_EQ(report["quest"]["index"], 1) << "the walk is offered next";
  EXPECT_TRUE(report["player"]["alive"]);
}

// From the spawn: south along the pavement into the meadow, east to the pen's gate and
// through it, facing south, the goat ahead.
Moves IntoThePen() {
  Moves m;
  m.At(0.5, "tap HUD/Quest/QuestButton");
  m.Hold("D", 1.0).Hold("W", 18.25).Hold("A", 1.0).Hold("W", 4.775).Hold("D", 1.0);
  return m;
}

TEST(CreatureScenario, TheGoatCatchesACatThatStandsStill) {
  UserData start;
  start.CurrentQuest = GoatQuest();
  Moves m = IntoThePen();
  m.Hold("W", 0.875);  // into the goat's reach, and wait
  const auto report = scenario::PlayFrom(start, {m.time() + 4, m.text()});
  ASSERT_TRUE(report.is_object());
  EXPECT_FALSE(report["player"]["alive"]);
  EXPECT_EQ(report["hud"]["deathPanel"], true);
  EXPECT_EQ(report["hud"]["deathReason"], "Caught by the goat");
  const nlohmann::json* goat = Find(report, "GoatAI");
  ASSERT_NE(goat, nullptr);
  EXPECT_EQ((*goat)["escaped"], false);
  EXPECT_EQ((*goat)["chasing"], false);
  EXPECT_EQ(report["quest"]["index"], GoatQuest()) << "a caught cat has not escaped";
  EXPECT_EQ(report["quest"]["setUp"], true);
}

TEST(CreatureScenario, ACatOnTheHayBaleMakesTheGoatGiveUpAndTheQuestComplete) {
  UserData start;
  start.CurrentQuest = GoatQuest();
  Moves m = IntoThePen();
  // A few steps in, then south-west past the goat and a running jump onto the bale.
  m.Hold("W", 0.375).Hold("D", 0.52);
  const double run = m.time() + 0.1;
  m.At(run, "key down W").At(run + 1.65, "key tap Space").At(run + 2.74, "key up W");
  const auto report = scenario::PlayFrom(start, {m.time() + 4, m.text()});
  ASSERT_TRUE(report.is_object());
  EXPECT_TRUE(report["player"]["alive"]);
  EXPECT_GT(report["player"]["position"][1].get<float>(), 0.8f) << "on the bale";
  EXPECT_EQ(report["hud"]["completePanel"], true);
  EXPECT_EQ(report["quest"]["setUp"], false);
  EXPECT_EQ(Count(report, "GoatAI"), 0) << "the completed quest takes its goat away";
}

}  // namespace
