// The day goes on across loads of the game scene within a run: a trip to the skin shop or a
// fresh start does not put the clock back to the scene's morning.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/world/DayNightManager.h"
#include "tests/game/StartedGame.h"

namespace {

struct LoadsCase {
  const char* name;
  std::vector<std::string> scenesBetween;  // loaded in turn before "Game" comes back
};
void PrintTo(const LoadsCase& c, std::ostream* os) { *os << c.name; }

class DayAcrossLoads : public testing::TestWithParam<LoadsCase> {};

TEST_P(DayAcrossLoads, TheClockGoesOnFromWhereItWasLeft) {
  const auto started = StartedGame();
  engine::Application& app = *started;
  DayNightManager* clock = app.world().FindObjectOfType<DayNightManager>();
  ASSERT_NE(clock, nullptr);
  const float morning = clock->timeOfDay;
  clock->timeOfDay = 21.5f;  // late in the evening
  for (const std::string& scene : GetParam().scenesBetween) app.scenes().LoadSceneNow(scene);
  app.scenes().LoadSceneNow("Game");
  app.Frame();
  clock = app.world().FindObjectOfType<DayNightManager>();
  ASSERT_NE(clock, nullptr);
  EXPECT_NEAR(clock->timeOfDay, 21.5f, 0.01f) << "not back to " << morning;
}

INSTANTIATE_TEST_SUITE_P(Trips, DayAcrossLoads,
                         testing::Values(LoadsCase{"ToTheShopAndBack", {"Shop"}}, LoadsCase{"StartedAgain", {}},
                                         LoadsCase{"ThroughThePlayground", {"Playground", "Shop"}}));

}  // namespace
