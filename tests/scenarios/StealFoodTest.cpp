// The market quest as a player does it: take it on, walk to the stall, jump onto its
// table and eat the fish lying there.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"
#include "scenarios/GameScene.h"

namespace {

int StealFoodQuest() { return scenario::QuestIndex("Anchors/Quests/StealFood"); }

// From the spawn: south to the pavement of the south street, east past the parked cars
// to the market, north up against the fish's stall, a jump and a step onto its table,
// then E at the fish.
constexpr const char* kJumpOntoTheStallAndEat =
    "0.3 tap HUD/Quest/QuestButton\n"
    "0.5 key down D\n1.5 key up D\n"
    "1.6 key down W\n3.18 key up W\n"
    "3.3 key down A\n4.3 key up A\n"
    "4.4 key down W\n20.775 key up W\n"
    "20.8 key down A\n21.8 key up A\n"
    "21.9 key down W\n25.0 key up W\n"
    "25.2 key tap Space\n25.5 key down W\n25.75 key up W\n"
    "26.5 key tap E\n";

TEST(StealFood, JumpingOntoTheStallAndEatingTheFishCompletesTheQuest) {
  UserData start;
  start.CurrentQuest = StealFoodQuest();
  start.CurrentFoodAmount = 50;
  const auto report = scenario::PlayFrom(start, {32, kJumpOntoTheStallAndEat});
  ASSERT_TRUE(report.is_object());
  EXPECT_GT(report["player"]["position"][1].get<float>(), 0.8f) << "on the table top";
  EXPECT_EQ(report["hud"]["completePanel"], true);
  EXPECT_EQ(report["quest"]["index"], StealFoodQuest() + 1);
  EXPECT_GT(report["player"]["food"].get<float>(), 45) << "the fish was eaten: without it, 16 decay steps leave 34";
}

}  // namespace
