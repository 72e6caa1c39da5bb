// The cat's death and the ways back, on the real town from a saved record: one death has
// one reason, a revive holds, a dying cat stops, and the death panel always has a way on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"

namespace {

UserData Starving(float food, float water) {
  UserData start;
  start.CurrentFoodAmount = food;
  start.CurrentWaterAmount = water;
  return start;
}

float Distance(const nlohmann::json& a, const nlohmann::json& b) {
  float sum = 0;
  for (int i = 0; i < 3; ++i) sum += (a[i].get<float>() - b[i].get<float>()) * (a[i].get<float>() - b[i].get<float>());
  return std::sqrt(sum);
}

// Food runs out 4 s in, water 8 s in while the cat lies dead; the revive advertisement is
// asked for at 10 s and pays at its end, 5 s later; then the cat walks.
TEST(LifeAndDeath, ARevivedCatStaysAliveAndWalks) {
  const auto report = scenario::PlayFrom(
      Starving(1, 2), {22, "10 tap HUD/DeathPanel/Revive\n17 key down W\n18 key up W\n"});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["player"]["alive"], true);
  EXPECT_EQ(report["hud"]["deathPanel"], false) << "no second death follows the revive";
  EXPECT_TRUE(report["player"]["deathReason"].is_null()) << "the revive clears the reason";
  EXPECT_GT(report["player"]["water"].get<float>(), 80) << "the needs were filled";

  const auto stood = scenario::PlayFrom(Starving(1, 2), {22, "10 tap HUD/DeathPanel/Revive\n"});
  EXPECT_GT(Distance(report["player"]["position"], stood["player"]["position"]), 2) << "the walk moved the cat";
}

// To the kerb south of the spawn point, and out into the road at 12.15 s just in front of a
// car coming from the east (the traffic's own random numbers under seed 2), too close for it
// to stop (a car stops for a cat it sees in time); revived at 16 s, the cat lies against the
// standing car's bumper and must turn to get away.
TEST(LifeAndDeath, ACatRevivedInTheRoadGetsUpAndAwayFromTheCar) {
  const std::string intoTheRoad =
      "1 key down D\n2 key up D\n2.1 key down W\n4.2 key up W\n12.15 key down W\n12.65 key up W\n"
      "16 tap HUD/DeathPanel/Revive\n";
  const std::string away = "17 key down A\n18 key up A\n18.1 key down W\n20 key up W\n";
  const auto runOver = scenario::PlayFrom(UserData{}, {14, intoTheRoad, {}, 2});
  ASSERT_TRUE(runOver.is_object());
  EXPECT_EQ(runOver["hud"]["deathReason"], "Died in car accident");

  const auto report = scenario::PlayFrom(UserData{}, {30, intoTheRoad + away, {}, 2});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["player"]["alive"], true) << "turning against the bumper and walking off is safe";
  EXPECT_EQ(report["hud"]["deathPanel"], false);
}

TEST(LifeAndDeath, TheFirstNeedToRunOutIsTheReason) {
  const auto report = scenario::PlayFrom(Starving(1, 2), {12, ""});
  EXPECT_EQ(report["player"]["alive"], false);
  EXPECT_EQ(report["player"]["water"], 0);
  EXPECT_EQ(report["player"]["deathReason"], "Died from hunger") << "water ran out too, but the cat was dead";
  const auto thirsty = scenario::PlayFrom(Starving(100, 1), {12, ""});
  EXPECT_EQ(thirsty["hud"]["deathReason"], "Died from thirst") << "the death panel's text";
}

TEST(LifeAndDeath, ADyingCatStopsWhereItFalls) {
  // North along the park's west pavement, where nothing stands in the way for 20 s.
  const std::string walk = "0.1 key down A\n1.1 key up A\n1.2 key down W\n";
  const auto early = scenario::PlayFrom(Starving(1, 100), {5, walk});  // dead from 4 s
  const auto late = scenario::PlayFrom(Starving(1, 100), {10, walk});
  ASSERT_EQ(late["player"]["alive"], false);
  EXPECT_LT(Distance(early["player"]["position"], late["player"]["position"]), 0.1f);
}

// A need saved at 0 kills the cat at once; with no advertisement to be had, the panel
// still offers a way on: the cat starts again at the spawn point with its needs filled.
TEST(LifeAndDeath, WithoutAdvertisementsTheDeathPanelStillHasAWayOn) {
  const auto report = scenario::PlayFrom(
      Starving(0, 100), {13, "9 tap HUD/DeathPanel/StartAgain\n", {{"ads.failLoad", 1}}});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["scene"], "Game");
  EXPECT_EQ(report["player"]["alive"], true);
  EXPECT_EQ(report["hud"]["deathPanel"], false);
  EXPECT_GT(report["player"]["food"].get<float>(), 90);
}

}  // namespace
