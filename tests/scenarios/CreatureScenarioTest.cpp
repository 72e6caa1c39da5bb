// The goat in its meadow pen, in the real town, headless, as a player meets it: it catches a
// cat that walks up to it and stands still. (The mice are hunted and the goat escaped on the
// hay bale in QuestPlay.)
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/creatures/GoatAI.h"
#include "scenarios/GameScene.h"
#include "scenarios/PlayerDriver.h"

namespace {

using scenario::PlayerDriver;

int GoatQuest() { return scenario::QuestIndex("Anchors/Quests/Goat"); }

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

}  // namespace
