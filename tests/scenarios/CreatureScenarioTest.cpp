// The goat in its meadow pen, in the real town, headless, as a player meets it: it catches a
// cat that walks up to it and stands still, and loses one that jumps onto the hay bale. (The
// mice are hunted in QuestPlay.TheMiceAreCaught.)
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Goat/GoatAI.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "scenarios/GameRun.h"
#include "scenarios/GameScene.h"
#include "scenarios/Moves.h"
#include "scenarios/PlayerDriver.h"

namespace {

using scenario::PlayerDriver;

int GoatQuest() { return scenario::QuestIndex("Anchors/Quests/Goat"); }

int CountOf(const nlohmann::json& report, const std::string& type) {
  int n = 0;
  for (const auto& creature : report["creatures"]) n += creature["type"] == type;
  return n;
}

const nlohmann::json* FirstOf(const nlohmann::json& report, const std::string& type) {
  for (const auto& creature : report["creatures"])
    if (creature["type"] == type) return &creature;
  return nullptr;
}

TEST(CreatureScenario, TheGoatCatchesACatThatStandsStill) {
  UserData start;
  start.CurrentQuest = GoatQuest();
  PlayerDriver driver(start);
  driver.TakeQuest();
  const auto goats = driver.world().FindObjectsOfType<GoatAI>();
  ASSERT_EQ(goats.size(), 1u) << "the taken quest brings its goat";
  GoatAI& goat = *goats.front();
  // Into the pen, within the goat's reach (6), and the cat stands still.
  ASSERT_TRUE(driver.WalkTo(goat.transform().position(), 4.5f));
  EXPECT_TRUE(goat.IsChasing());
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Report()["hud"]["deathPanel"].get<bool>(); }, 10))
      << "the goat catches a cat that stands still";
  const auto report = driver.Report();
  EXPECT_FALSE(report["player"]["alive"]);
  EXPECT_EQ(report["hud"]["deathReason"], "Caught by the goat");
  const nlohmann::json* reported = FirstOf(report, "GoatAI");
  ASSERT_NE(reported, nullptr);
  EXPECT_EQ((*reported)["escaped"], false);
  EXPECT_EQ((*reported)["chasing"], false);
  EXPECT_EQ(report["quest"]["index"], GoatQuest()) << "a caught cat has not escaped";
  EXPECT_EQ(report["quest"]["setUp"], true);
}

// Still by the clock: the goat catches a cat the driver's walk and run-up bring anywhere near
// it, so this run dodges it on times set by hand.
// From the spawn: south along the pavement into the meadow, east to the pen's gate and
// through it, facing south, the goat ahead; a few steps in, then south-west past the goat and
// a running jump onto the bale.
TEST(CreatureScenario, ACatOnTheHayBaleMakesTheGoatGiveUpAndTheQuestComplete) {
  UserData start;
  start.CurrentQuest = GoatQuest();
  scenario::Moves m;
  m.At(0.5, "tap HUD/Quest/QuestButton");
  m.Hold("D", 1.0).Hold("W", 18.25).Hold("A", 1.0).Hold("W", 4.775).Hold("D", 1.0);
  m.Hold("W", 0.375).Hold("D", 0.52);
  const double run = m.time() + 0.1;
  m.At(run, "key down W").At(run + 1.65, "key tap Space").At(run + 2.74, "key up W");
  const auto report = scenario::PlayFrom(start, {m.time() + 4, m.text()});
  ASSERT_TRUE(report.is_object());
  EXPECT_TRUE(report["player"]["alive"]);
  EXPECT_GT(report["player"]["position"][1].get<float>(), 0.8f) << "on the bale";
  EXPECT_EQ(report["hud"]["completePanel"], true);
  EXPECT_EQ(report["quest"]["setUp"], false);
  EXPECT_EQ(CountOf(report, "GoatAI"), 0) << "the completed quest takes its goat away";
}

}  // namespace
