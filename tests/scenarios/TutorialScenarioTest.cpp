// The first run in the real town, headless, as a new player meets it: the arrow at the quest
// button, the mouse hunt, then food, water and a bed, each run going on from the data folder
// the last one left; and the quest pointer shown while the hunt is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"
#include "scenarios/Moves.h"

namespace {

using Arrows = std::vector<std::string>;
using scenario::Moves;

Arrows ShownArrows(const nlohmann::json& report) { return report["tutorial"]["arrows"].get<Arrows>(); }

// From the spawn, the quest button tapped first (it hides the quest arrow), then a walk to
// one of the park's places and E.
Moves TapThenWalk(double turnSeconds, const char* turnKey, double walkSeconds) {
  Moves m;
  m.At(0.3, "tap HUD/Quest/QuestButton");
  m.Hold(turnKey, turnSeconds).Hold("W", walkSeconds).Then(0.4, "key tap E");
  return m;
}

TEST(TutorialScenario, TheFirstRunLeadsFromTheQuestButtonThroughTheHuntToFoodWaterAndABed) {
  const auto start = scenario::PlayFrom(UserData(), {1, ""});
  ASSERT_TRUE(start.is_object());
  EXPECT_EQ(ShownArrows(start), Arrows{"QuestArrow"});
  EXPECT_FALSE(start["tutorial"]["finished"]);

  const Moves hunt = scenario::HuntTheMice();
  const auto hunted = scenario::PlayFrom(UserData(), {hunt.time() + 2, hunt.text()});
  EXPECT_EQ(ShownArrows(hunted), Arrows{"FoodArrow"}) << "the tap hid the quest arrow, the hunt showed food";
  EXPECT_FALSE(hunted["navigator"]["visible"]) << "the completed hunt takes the pointer away";

  // The game goes on from that save; each start shows the arrow the last run had come to.
  const auto ate = scenario::PlayOn({12, TapThenWalk(0.36, "A", 4.35).text()});  // the food by the bench
  EXPECT_EQ(ShownArrows(ate), Arrows{"WaterArrow"});
  const auto drank = scenario::PlayOn({12, TapThenWalk(0.237, "A", 5.2).text()});  // the fountain
  EXPECT_EQ(ShownArrows(drank), Arrows{"SleepArrow"});
  EXPECT_FALSE(drank["tutorial"]["finished"]);
  const auto slept = scenario::PlayOn({25, TapThenWalk(0.596, "A", 7.1).text()});  // the basket
  EXPECT_EQ(ShownArrows(slept), Arrows{});
  EXPECT_TRUE(slept["tutorial"]["finished"]);

  const auto again = scenario::PlayOn({2, ""});
  EXPECT_EQ(ShownArrows(again), Arrows{}) << "a finished tutorial shows no arrow";
  EXPECT_TRUE(again["tutorial"]["finished"]);
}

TEST(QuestPointerScenario, ATakenQuestShowsThePointerAimedAtTheNextCornerOfItsRoute) {
  Moves take;
  take.At(0.5, "tap HUD/Quest/QuestButton");
  const auto report = scenario::PlayFrom(UserData(), {2, take.text()});
  ASSERT_TRUE(report.is_object());
  const auto& navigator = report["navigator"];
  EXPECT_TRUE(navigator["visible"]);
  EXPECT_EQ(navigator["pathIndex"], 1);
  ASSERT_GE(navigator["corners"].size(), 2u) << "a route through the streets to the back yard";
  const auto& aim = navigator["corners"].size() > 2 ? navigator["corners"][1] : navigator["corners"].back();
  for (int axis : {0, 2}) EXPECT_NEAR(navigator["pointsAt"][axis].get<double>(), aim[axis].get<double>(), 1e-3);
}

}  // namespace
