// The run report's counters move when what they count happens, in the real town played in
// process and read as --report writes it: a walker a car knocks down lies in the road, cars
// light their lamps at night, a camera that does not keep clear sees a wall come between it
// and the cat or stands inside one, and an idle cat's meows are counted.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/cat/CatController.h"
#include "game/traffic/cars/CarSpawner.h"
#include "game/traffic/pedestrians/PedestrianController.h"
#include "game/world/DayNightManager.h"
#include "scenarios/PlayerDriver.h"

namespace {

using scenario::PlayerDriver;

// A car's body touches the first walker, as a car driving into one does.
void KnockAWalkerDown(PlayerDriver& driver) {
  engine::Collider* car = nullptr;
  for (const auto& spawned : driver.world().FindObjectOfType<CarSpawner>()->cars)
    if (spawned && spawned->activeInHierarchy()) car = spawned->GetComponent<engine::Collider>();
  ASSERT_NE(car, nullptr);
  driver.world().FindObjectsOfType<PedestrianController>().front()->OnTriggerEnter(*car);
  driver.Wait(0.5);
}

void NightFalls(PlayerDriver& driver) {
  DayNightManager& clock = *driver.world().FindObjectOfType<DayNightManager>();
  clock.speed = 0;
  clock.timeOfDay = 22;
  driver.Wait(0.5);
}

// The cameras no longer keep clear of what is solid, and a box stands `along` of the way from
// the cat's head to the main camera (0.5: half way between; 1: round the camera itself).
void ABoxOnTheCamerasLine(PlayerDriver& driver, float along) {
  for (engine::VirtualCamera* camera : driver.world().FindObjectsOfType<engine::VirtualCamera>())
    camera->avoidObstacles = false;
  driver.Wait(0.2);
  const engine::CameraWatch& watch = driver.world().Find<engine::CameraRig>()->watch();
  const glm::vec3 head = driver.position() + glm::vec3(0, 0.3f, 0);
  engine::GameObject* box = driver.world().CreateObject("Box");
  box->transform().SetPosition(head + (watch.position() - head) * along);
  box->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
  driver.Wait(0.5);
}

void AWallBetween(PlayerDriver& driver) { ABoxOnTheCamerasLine(driver, 0.5f); }
void AWallRoundTheCamera(PlayerDriver& driver) { ABoxOnTheCamerasLine(driver, 1.0f); }

// The cat sits at the spawn until it has meowed (a chance every second).
void TheCatSitsIdle(PlayerDriver& driver) {
  EXPECT_TRUE(driver.WaitUntil([&] { return driver.controller().IdleVoices() > 0; }, 120));
}

struct CounterCase {
  const char* name;
  const char* section;
  const char* counter;
  void (*happen)(PlayerDriver&);
};
void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

// The counter as the report has it; a counter kept by object name (the voices) is read for
// the player's cat.
long Counted(PlayerDriver& driver, const CounterCase& c) {
  const auto report = driver.Report();
  const nlohmann::json& value = report.at(c.section).at(c.counter);
  return value.is_object() ? value.value(driver.cat().name, 0L) : value.get<long>();
}

class ReportCounter : public testing::TestWithParam<CounterCase> {};

TEST_P(ReportCounter, MovesWhenWhatItCountsHappens) {
  const CounterCase& c = GetParam();
  PlayerDriver driver;
  driver.Wait(0.5);
  EXPECT_EQ(Counted(driver, c), 0) << "nothing has happened yet";
  c.happen(driver);
  EXPECT_GE(Counted(driver, c), 1);
}

INSTANTIATE_TEST_SUITE_P(Town, ReportCounter,
                         testing::Values(CounterCase{"LyingWalker", "traffic", "lying", KnockAWalkerDown},
                                         CounterCase{"KnockedDown", "traffic", "knockedDown", KnockAWalkerDown},
                                         CounterCase{"CarsLitAtNight", "traffic", "carsLit", NightFalls},
                                         CounterCase{"CameraBlocked", "camera", "framesBlocked", AWallBetween},
                                         CounterCase{"CameraInside", "camera", "framesInside", AWallRoundTheCamera},
                                         CounterCase{"IdleMeows", "audio", "voices", TheCatSitsIdle}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
