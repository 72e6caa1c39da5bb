// The street traffic of the real town, as the report shows it after a run headless with the
// cat sitting at its spawn point: the crowd the spawner made is all still there (those
// knocked down get up after a while), no car has hit a building or another car, and
// cars keep driving past the cat however long it sits.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "scenarios/GameRun.h"
#include "scenarios/GameScene.h"
#include "support/Process.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempFolder;

TEST(TrafficScenario, AMinuteWithTheCatStillKeepsTheCrowdAndTheCarsOffTheBuildings) {
  TempFolder data;
  const std::string report = data / "report.json";
  const auto run = RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "60", "--seed", "3", "--scene", "Game",
                                            "--data-dir", data.path(), "--report", report});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto json = scenario::ReadReport(report);
  ASSERT_TRUE(json.contains("traffic")) << json.dump();
  const auto& traffic = json["traffic"];
  for (const char* field : {"pedestrians", "knockedDown", "lying", "carsActive", "carsMoving", "carCollisions"})
    EXPECT_TRUE(traffic[field].is_number_integer()) << field;
  const int made = scenario::GameSceneComponent("PedestrianSpawner").at("pedestriansToSpawn");
  EXPECT_EQ(traffic["pedestrians"].get<int>() + traffic["lying"].get<int>(), made);
  EXPECT_LE(traffic["lying"].get<int>(), traffic["knockedDown"].get<int>());
  EXPECT_GT(traffic["pedestrians"].get<int>(), made / 2);
  EXPECT_GE(traffic["carsMoving"].get<int>(), 1) << "cars drive round the cat";
  EXPECT_EQ(traffic["carCollisions"], 0);
  EXPECT_EQ(json["player"]["alive"], true) << "the cat sits on the pavement, out of the cars' way";
}

struct SittingCase {
  const char* name;
  int seed;
};
void PrintTo(const SittingCase& c, std::ostream* os) { *os << c.name; }

class CatSittingStill : public testing::TestWithParam<SittingCase> {};

TEST_P(CatSittingStill, SeesCarsDrivePastItEveryMinuteForThreeMinutes) {
  TempFolder data;
  const std::string report = data / "report.json";
  const auto run = RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "180", "--seed", std::to_string(GetParam().seed),
                                            "--scene", "Game", "--data-dir", data.path(), "--report", report});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto json = scenario::ReadReport(report);
  const auto& passes = json["traffic"]["carPassesPerMinute"];
  ASSERT_TRUE(passes.is_array()) << json["traffic"].dump();
  ASSERT_EQ(passes.size(), 3u) << passes.dump();
  for (std::size_t minute = 0; minute < 3; ++minute)
    EXPECT_GE(passes[minute].get<int>(), 2) << "minute " << minute << ": " << passes.dump();
  EXPECT_GE(json["traffic"]["carsMoving"].get<int>(), 1) << "cars still drive near the cat at three minutes";
  EXPECT_EQ(json["player"]["alive"], true);
  EXPECT_EQ(json["traffic"]["carCollisions"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CatSittingStill, testing::Values(SittingCase{"Seed3", 3}, SittingCase{"Seed8", 8}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
