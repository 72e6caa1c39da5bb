// The cat's death and the ways back, on the real town from a saved record: one death has
// one reason, a revive holds, a dying cat stops, and the death panel always has a way on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/cat/CatController.h"
#include "game/cat/CatUserInput.h"
#include "game/traffic/cars/CarSpawner.h"
#include "scenarios/GameRun.h"
#include "scenarios/PlayerDriver.h"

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
  const auto report =
      scenario::PlayFrom(Starving(1, 2), {22, "10 tap HUD/DeathPanel/Revive\n17 key down W\n18 key up W\n"});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["player"]["alive"], true);
  EXPECT_EQ(report["hud"]["deathPanel"], false) << "no second death follows the revive";
  EXPECT_TRUE(report["player"]["deathReason"].is_null()) << "the revive clears the reason";
  EXPECT_GT(report["player"]["water"].get<float>(), 80) << "the needs were filled";

  const auto stood = scenario::PlayFrom(Starving(1, 2), {22, "10 tap HUD/DeathPanel/Revive\n"});
  EXPECT_GT(Distance(report["player"]["position"], stood["player"]["position"]), 2) << "the walk moved the cat";
}

// A car on the near lane that will be level with `lane` in 0.5 to 0.9 s: too close to
// stop for a cat that walks out in front of it now (a car stops for a cat it sees in time).
bool ACarIsAboutToPass(CarSpawner& cars, const glm::vec3& lane) {
  for (const auto& car : cars.cars) {
    if (!car || !car->activeInHierarchy()) continue;
    const glm::vec3 at = car->transform().position();
    const glm::vec3 velocity = car->GetComponent<engine::Rigidbody>()->velocity();
    const glm::vec2 flat(velocity.x, velocity.z);
    const float speed = glm::length(flat);
    if (speed < 3) continue;
    const glm::vec2 to(lane.x - at.x, lane.z - at.z), heading = flat / speed;
    const float ahead = glm::dot(to, heading) - 2;  // to its bumper
    const float aside = std::fabs(heading.x * to.y - heading.y * to.x);
    if (aside < 1.2f && ahead > 0.5f * speed && ahead < 0.9f * speed) return true;
  }
  return false;
}

// To the kerb south of the spawn point, and out into the road just in front of a car; revived,
// the cat lies against the standing car's bumper and must turn to get away.
TEST(LifeAndDeath, ACatRevivedInTheRoadGetsUpAndAwayFromTheCar) {
  scenario::PlayerDriver driver;
  const glm::vec3 kerb = driver.position() + glm::vec3(0, 0, -8.5f);
  const glm::vec3 lane = kerb + glm::vec3(0, 0, -2);
  ASSERT_TRUE(driver.WalkTo(kerb, 0.3f));
  auto& cars = *driver.world().FindObjectOfType<CarSpawner>();
  ASSERT_TRUE(driver.WaitUntil([&] { return ACarIsAboutToPass(cars, lane); }, 120)) << "a car along the near lane";
  driver.WalkTo(lane, 0.3f, 1.5);
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Report()["hud"]["deathPanel"].get<bool>(); }, 5))
      << "run over, the cat at " << driver.position().x << ", " << driver.position().z;
  EXPECT_EQ(driver.Report()["hud"]["deathReason"], "Died in car accident");

  driver.Wait(1);
  driver.Tap("HUD/DeathPanel/Revive");
  auto* input = driver.cat().GetComponent<CatUserInput>();
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.controller().IsAlive() && input->enabled(); }, 10));
  driver.Wait(0.5);
  EXPECT_TRUE(driver.WalkTo(kerb, 0.5f, 10)) << "turning against the bumper and walking off";
  driver.Wait(2);
  const auto report = driver.Report();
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
  const auto report =
      scenario::PlayFrom(Starving(0, 100), {13, "9 tap HUD/DeathPanel/StartAgain\n", {{"ads.failLoad", 1}}});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["scene"], "Game");
  EXPECT_EQ(report["player"]["alive"], true);
  EXPECT_EQ(report["hud"]["deathPanel"], false);
  EXPECT_GT(report["player"]["food"].get<float>(), 90);
}

}  // namespace
