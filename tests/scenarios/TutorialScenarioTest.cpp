// The first run in the real town, headless, as a new player meets it: the arrow at the quest
// button, the mouse hunt, then food, water and a bed, each run going on from the data folder
// the last one left; and the quest pointer shown while the hunt is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/creatures/MouseAI.h"
#include "scenarios/GameRun.h"
#include "scenarios/Moves.h"
#include "scenarios/PlayerDriver.h"

namespace {

using Arrows = std::vector<std::string>;
using scenario::Moves;
using scenario::PlayerDriver;

Arrows ShownArrows(const nlohmann::json& report) { return report["tutorial"]["arrows"].get<Arrows>(); }

// The nearest mouse, or none.
engine::Ptr<engine::GameObject> NearestMouse(PlayerDriver& driver) {
  engine::GameObject* best = nullptr;
  for (MouseAI* mouse : driver.world().FindObjectsOfType<MouseAI>())
    if (!best || glm::distance(mouse->transform().position(), driver.position()) <
                     glm::distance(best->transform().position(), driver.position()))
      best = &mouse->gameObject();
  return best;
}

// A start on the data folder the last run left: the quest button tapped first (it hides the
// quest arrow), then a walk to one of the park's places and E; the game as it stands then.
nlohmann::json AfterUsing(const std::string& place) {
  PlayerDriver driver{PlayerDriver::PlayOn{}};
  driver.TakeQuest();
  EXPECT_TRUE(driver.WalkTo(driver.Find(place).transform().position(), 0.3f)) << place;
  EXPECT_TRUE(driver.Consume()) << place;
  return driver.Report();
}

TEST(TutorialScenario, TheFirstRunLeadsFromTheQuestButtonThroughTheHuntToFoodWaterAndABed) {
  {
    PlayerDriver driver;
    driver.Wait(1);
    const auto start = driver.Report();
    EXPECT_EQ(ShownArrows(start), Arrows{"QuestArrow"});
    EXPECT_FALSE(start["tutorial"]["finished"]);

    driver.TakeQuest();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver.Hunt(NearestMouse(driver))) << "mouse " << i;
    driver.Wait(2);
    const auto hunted = driver.Report();
    EXPECT_EQ(ShownArrows(hunted), Arrows{"FoodArrow"}) << "the tap hid the quest arrow, the hunt showed food";
    EXPECT_FALSE(hunted["navigator"]["visible"]) << "the completed hunt takes the pointer away";
    EXPECT_TRUE(hunted["hud"]["completePanel"]) << "the run ends with the reward's Collect panel up";
  }
  {
    // The next start goes on from the food arrow, not from the quest button again.
    PlayerDriver driver{PlayerDriver::PlayOn{}};
    driver.Wait(0.5);
    EXPECT_EQ(ShownArrows(driver.Report()), Arrows{"FoodArrow"});
  }

  // The game goes on from that save; each start shows the arrow the last run had come to.
  EXPECT_EQ(ShownArrows(AfterUsing("Anchors/FoodPlaces/FoodPlace_00")), Arrows{"WaterArrow"});
  const auto drank = AfterUsing("Anchors/WaterPlaces/WaterPlace_00/DrinkPosition");
  EXPECT_EQ(ShownArrows(drank), Arrows{"SleepArrow"});
  EXPECT_FALSE(drank["tutorial"]["finished"]);
  const auto slept = AfterUsing("Anchors/Beds/Basket");
  EXPECT_EQ(ShownArrows(slept), Arrows{});
  EXPECT_TRUE(slept["tutorial"]["finished"]);

  PlayerDriver again{PlayerDriver::PlayOn{}};
  again.Wait(2);
  const auto report = again.Report();
  EXPECT_EQ(ShownArrows(report), Arrows{}) << "a finished tutorial shows no arrow";
  EXPECT_TRUE(report["tutorial"]["finished"]);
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
