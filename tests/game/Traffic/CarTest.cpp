// Cars: steering at the target, braking for the car in front, driving on out of sight,
// and being active only near the player.
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TrafficWorld.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/traffic/cars/CarSpawner.h"

namespace traffictest {
namespace {

// One target direction relative to the car and the wheel angle it should lead to.
struct SteerCase {
  const char* name;
  float bearing;  // degrees off the heading, positive to the right
  float steer;    // the front wheels' angle
};
// GoogleTest picks this up by the argument's type and prints the case's name in its messages; the
// same goes for the other PrintTo functions below.
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

// TrafficWorld is a test fixture already, so only the parameter interface is added; TestWithParam
// would bring in testing::Test a second time.
class CarSteering : public TrafficWorld, public testing::WithParamInterface<SteerCase> {};

TEST_P(CarSteering, TurnsTheFrontWheelsTowardsTheTarget) {
  const SteerCase& c = GetParam();
  TrafficAI* car = Car("Car", {0, 0, 0}, 30);
  Step(30);  // settle on the springs
  // The car faces 30 degrees, not straight along z, so steering worked out from the world's axes
  // instead of the car's heading would fail. For TenRight the heading is 40 and the target stands
  // 12 units off at about (7.7, 0, 9.2).
  const float heading = 30 + c.bearing;
  Waypoint* node = Node(
      "Target",
      glm::vec3(std::sin(heading * engine::Mathf::Deg2Rad), 0, std::cos(heading * engine::Mathf::Deg2Rad)) * 12.0f);
  car->SetTarget(&node->transform());
  Step();
  // The tolerance allows for the little the car has moved on its springs while settling.
  for (const auto& wheel : car->frontWheels) EXPECT_NEAR(wheel->steerAngle, c.steer, 0.3f);
  EXPECT_EQ(car->wheels[2]->steerAngle, 0) << "the rear wheels do not steer";
  EXPECT_EQ(car->wheels[3]->motorTorque, TrafficAI::kFullTorque) << "every wheel drives";
}

// The expected angles are 1.2 times the bearing, held within 30 degrees either way: 10 gives 12,
// 25 gives exactly 30, and 70 or -120 stay at the limit.
INSTANTIATE_TEST_SUITE_P(Bearings, CarSteering,
                         testing::Values(SteerCase{"StraightAhead", 0, 0}, SteerCase{"TenRight", 10, 12},
                                         SteerCase{"TenLeft", -10, -12}, SteerCase{"TwentyFiveRight", 25, 30},
                                         SteerCase{"FarRight", 70, 30}, SteerCase{"FarLeft", -120, -30}),
                         [](const auto& p) { return std::string(p.param.name); });

using CarDriving = TrafficWorld;

TEST_F(CarDriving, ReachesItsTargetAndShowsItsWheelsTurning) {
  TrafficAI* car = Car("Car", {0, 0, 0});
  Waypoint* node = Node("Target", {6, 0, 14});
  Step();
  car->SetTarget(&node->transform());
  Seconds(10);
  EXPECT_TRUE(car->reachedTarget);
  glm::vec3 position;
  glm::quat rotation;
  car->wheels[0]->GetWorldPose(position, rotation);
  // The model is compared with the wheel of the same index, so wheelMeshes and wheels must be in
  // the same order.
  EXPECT_LT(glm::length(car->wheelMeshes[0]->position() - position), 1e-4f) << "the model sits on the wheel";
  EXPECT_LT(engine::Quat::Angle(car->wheelMeshes[0]->rotation(), rotation), 0.01f) << "and turns with it";
}

TEST_F(CarDriving, OutOfSightACarKeepsFollowingItsRoute) {
  TrafficAI* car = Car("Car", {0, 0, 0});
  Waypoint* node = Node("Target", {8, 0, 12});
  car->gameObject().AddComponent<CarNavigator>()->currentWaypoint = node;
  Step();
  // Told to each component by hand, so whichever of them reacts to going out of sight does so.
  for (const auto& component : car->gameObject().components()) component->OnBecameInvisible();
  // The nearest distance over the whole run is kept, because the car may pass the target and be
  // far from it at the end.
  float nearest = 1e9f;
  for (int i = 0; i < 600; ++i) {
    Step();
    nearest = std::min(nearest, glm::distance(car->transform().position(), node->transform().position()));
  }
  EXPECT_TRUE(car->enabled());
  // A car that stopped steering and held its first heading along z would come no nearer than 8
  // units.
  EXPECT_LT(nearest, car->targetThreshold) << "steered all the way to a target off to the side";
}

TEST_F(CarDriving, ComingIntoSightIsNotedInTheLogFileOnly) {
  TrafficAI* car = Car("Car", {0, 0, 0});
  auto* navigator = car->gameObject().AddComponent<CarNavigator>();
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  // The sink writes into the local list by reference, so it must be removed before that list goes
  // out of scope.
  const int sink = engine::Log::AddSink(
      [&](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
  navigator->OnBecameVisible();
  engine::Log::RemoveSink(sink);
  // The text is compared exactly as the navigator logs it, and comparing the whole list also
  // catches a second line or another level.
  const std::vector<std::pair<engine::LogLevel, std::string>> expected{{engine::LogLevel::Diagnostic, "Visile"}};
  EXPECT_EQ(lines, expected) << "one line for the log file, none on the console";
}

// One car placed in front of the driver, and whether the driver should brake for it.
struct SensorCase {
  const char* name;
  const char* tag;  // of the car in front
  glm::vec3 at;     // where it stands, in front of the driver facing +z
  bool brakes;
};
void PrintTo(const SensorCase& c, std::ostream* os) { *os << c.name; }

class CarSensors : public TrafficWorld, public testing::WithParamInterface<SensorCase> {};

TEST_P(CarSensors, BrakesHardWhileACarIsCloseInFront) {
  const SensorCase& c = GetParam();
  TrafficAI* car = Car("Driver", {0, 0, 0});
  Waypoint* node = Node("Target", {0, 0, 40});
  TrafficAI* other = Car("Other", c.at, 0, c.tag);
  // Only its driving is switched off: the object, its collider and its tag remain for the driver
  // to detect.
  other->SetEnabled(false);
  Step();
  car->SetTarget(&node->transform());
  Step();
  for (const auto& wheel : car->wheels) EXPECT_EQ(wheel->brakeTorque, c.brakes ? TrafficAI::kFullBrake : 0.0f);
  EXPECT_EQ(car->IsBraking(), c.brakes);
  // The rest is about letting go of the brake, which a car that never braked cannot show.
  if (!c.brakes) return;
  other->gameObject().transform().SetPosition({30, 0, 0});  // out of the way
  // The two waits close in on the hold time: still braking 0.1 seconds before it is over, free
  // again 0.1 seconds after.
  Seconds(car->brakeHoldTime - 0.1f);
  EXPECT_TRUE(car->IsBraking()) << "held a moment after the detection ends";
  Seconds(0.2f);
  EXPECT_FALSE(car->IsBraking());
  // The torques are read one step after the braking flag has cleared, when the wheels have been
  // driven again.
  Step();
  for (const auto& wheel : car->wheels) {
    EXPECT_EQ(wheel->brakeTorque, 0.0f);
    EXPECT_EQ(wheel->motorTorque, TrafficAI::kFullTorque) << "drives on";
  }
}

// CarAhead and OtherVehicleAhead stand on the same spot, so the tag alone decides between them.
// Straight ahead, 5.5 units is within reach and 9 is not. A car close by on the right is noticed,
// but one 3.5 units to the left is in the other lane and must not stop the driver.
INSTANTIATE_TEST_SUITE_P(Cars, CarSensors,
                         testing::Values(SensorCase{"CarAhead", "TrafficAI", {0, 0, 5.5f}, true},
                                         SensorCase{"CarAheadRight", "TrafficAI", {2.3f, 0, 3.5f}, true},
                                         SensorCase{"CarInTheOtherLane", "TrafficAI", {-3.5f, 0, 3}, false},
                                         SensorCase{"OtherVehicleAhead", "CarAI", {0, 0, 5.5f}, false},
                                         SensorCase{"FarAhead", "TrafficAI", {0, 0, 9}, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// If each car simply braked for the other, both would stand there for good. Crossing faces along
// -x, with Ahead in front of it, so it is the one that waits, while Ahead has the other only to
// its side and goes.
TEST_F(CarDriving, OfTwoCarsWaitingForEachOtherTheOneWithTheOtherBesideItDrivesOn) {
  TrafficAI* ahead = Car("Ahead", {0, 0, 0});                   // sees the other with its right sensor
  TrafficAI* crossing = Car("Crossing", {3.0f, 0, 2.5f}, 270);  // has the first in front of it
  Waypoint* north = Node("North", {0, 0, 40});
  Waypoint* west = Node("West", {-40, 0, 2.5f});
  Step();
  ahead->SetTarget(&north->transform());
  crossing->SetTarget(&west->transform());
  Seconds(2);
  EXPECT_FALSE(ahead->IsBraking());
  EXPECT_TRUE(crossing->IsBraking());
  // Not braking is not enough: a car that was stuck without its brakes on would pass the first
  // check.
  EXPECT_GT(ahead->transform().position().z, 0.5f) << "on its way";
}

// Each crash between two cars is counted once, by one of the two.
TEST_F(CarDriving, ACarPushedIntoAStandingCarIsOneCollision) {
  int collisions = 0;
  TrafficAI* standing = Car("Standing", {0, 0, 6});
  TrafficAI* pushed = Car("Pushed", {0, 0, 0});
  engine::Subscriptions counting;
  // Both cars report to one counter, so a crash announced by each of them would give 2.
  for (TrafficAI* car : {standing, pushed})
    counting.Connect(car->onCarCollision, this, 1, [&](TrafficAI*) { ++collisions; });
  for (TrafficAI* car : {standing, pushed}) car->SetEnabled(false);  // pushed, not driven
  // The cars settle on their springs first, so that the push starts from rest.
  Step(20);
  pushed->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 5});
  Seconds(2);
  // Shows that the cars really met; without it a push that fell short would look like a fault in
  // the counting.
  EXPECT_GT(standing->transform().position().z, 6.1f) << "it was hit";
  EXPECT_EQ(collisions, 1);
}

// A car at a distance from the player, and whether it is active before and after one step of the
// spawner.
struct ActivationCase {
  const char* name;
  float distance;
  bool activeBefore;
  bool activeAfter;
  bool blocked = false;  // an active car stands 2 units from it
};
void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }

class CarActivation : public TrafficWorld, public testing::WithParamInterface<ActivationCase> {};

TEST_P(CarActivation, ACarIsActiveOnlyNearThePlayer) {
  const ActivationCase& c = GetParam();
  PlayersCat({0, 0, 0});
  auto* spawner = world.CreateObject("Spawner")->AddComponent<CarSpawner>();
  scene.Inject(*spawner);
  // The spawner makes no cars of its own, so its list holds only those the test puts there.
  spawner->carsToSpawn = 0;
  // The spawner starts before its list is filled, so nothing it does on starting can touch these
  // cars.
  Step();
  engine::GameObject* car = world.CreateObject("Car");
  car->transform().SetPosition({0, 0, c.distance});
  car->SetActive(c.activeBefore);
  spawner->cars = {nullptr, car};  // empty slots are skipped
  if (c.blocked) {
    // With the car 20 units away, the blocker is about 20.1 from the player: near enough to stay
    // active itself and so keep the place taken.
    engine::GameObject* blocker = world.CreateObject("Blocker");
    blocker->transform().SetPosition({2, 0, c.distance});
    spawner->cars.emplace_back(blocker);
  }
  Step();
  EXPECT_EQ(car->activeSelf(), c.activeAfter);
}

// Waking needs less than 30 units and sleeping more than 30. At exactly 30 a car stays as it was,
// so one standing on the edge does not flicker.
INSTANTIATE_TEST_SUITE_P(Distances, CarActivation,
                         testing::Values(ActivationCase{"NearWakes", 29.9f, false, true},
                                         ActivationCase{"FarSleeps", 30.1f, true, false},
                                         ActivationCase{"AtTheEdgeStaysActive", 30, true, true},
                                         ActivationCase{"AtTheEdgeStaysInactive", 30, false, false},
                                         ActivationCase{"WaitsForRoomToWake", 20, false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A sleeping car, how many cars are wanted around the player, the nodes already occupied, and
// where the sleeper should end up.
struct RecycleCase {
  const char* name;
  glm::vec3 sleeper;  // where the sleeping car stands; the camera looks along +z from behind the player
  int carsAroundPlayer;
  std::vector<std::string> taken;  // nodes another car stands on
  const char* broughtTo;           // the node the sleeper is brought to, or none
};
void PrintTo(const RecycleCase& c, std::ostream* os) { *os << c.name; }

class CarRecycling : public TrafficWorld, public testing::WithParamInterface<RecycleCase> {};

TEST_P(CarRecycling, ASleeperOutOfSightIsBroughtToAFreeNodeOutOfSightNearThePlayer) {
  const RecycleCase& c = GetParam();
  PlayersCat();
  engine::GameObject* eye = world.CreateObject("Camera");
  // The camera looks along +z from z = -4, so the node at z = 20 is in view and those at z = -9
  // and -20 are behind it.
  eye->transform().SetPosition({0, 2, -4});
  eye->AddComponent<engine::Camera>();
  // In sight ahead; behind the camera on a lane leading away and on one leading past the
  // player; and one too near the player.
  Waypoint* ahead = Node("Ahead", {0, 0, 20});
  Waypoint* away = Node("Away", {3, 0, -20}, 180);
  Waypoint* towards = Node("Towards", {-3, 0, -20});
  Waypoint* near = Node("Near", {-3, 0, -9});
  // Every spawn point needs a next node: it gives the lane its direction, and the check on the
  // car's facing reads it.
  Chain(ahead, Node("AheadNext", {0, 0, 30}));
  Chain(away, Node("AwayNext", {3, 0, -30}));
  Chain(towards, near);
  Chain(near, Node("NearNext", {-3, 0, 0}));
  auto* spawner = world.CreateObject("Spawner")->AddComponent<CarSpawner>();
  scene.Inject(*spawner);
  spawner->carsToSpawn = 0;
  spawner->carsAroundPlayer = c.carsAroundPlayer;
  for (Waypoint* node : {ahead, away, towards, near}) spawner->spawnpoints.emplace_back(node);
  Step();  // the spawner has started, with no cars of its own
  const auto sleepingCar = [&](const std::string& name, const glm::vec3& at) {
    TrafficAI* car = Car(name, at);
    // The sleeper starts out assigned to the node in sight, where no car may be brought. A
    // navigator that still names this node afterwards therefore means the car was left alone.
    car->gameObject().AddComponent<CarNavigator>()->currentWaypoint = ahead;
    car->gameObject().SetActive(false);
    spawner->cars.emplace_back(&car->gameObject());
    return &car->gameObject();
  };
  engine::GameObject* sleeper = sleepingCar("Sleeper", c.sleeper);
  // A node counts as taken through a car standing 1 unit from it. These cars are near enough to
  // the player to wake, so they count towards carsAroundPlayer, and the cases with taken nodes ask
  // for one car more than that.
  for (const std::string& name : c.taken)
    sleepingCar("On" + name, world.Find(name)->transform().position() + glm::vec3(0, 0, 1));
  Step();
  const Waypoint* at = sleeper->GetComponent<CarNavigator>()->currentWaypoint.get();
  EXPECT_EQ(at == ahead ? "" : at->gameObject().name, c.broughtTo ? c.broughtTo : "");
  // The position must agree with the navigator: on the node if the car was brought there, and away
  // from it if it was not.
  EXPECT_EQ(glm::distance(sleeper->transform().position(), at->transform().position()) < 0.01f, c.broughtTo != nullptr)
      << "at " << sleeper->transform().position().x << ", " << sleeper->transform().position().z;
  if (!c.broughtTo) return;
  EXPECT_TRUE(sleeper->activeSelf()) << "it is near the player now";
  // The dot product of a unit vector with the way to the next node is at most that way's length.
  // Away's is 10 long, so 9.9 allows about 8 degrees; Towards's is 11 long, which allows about 26.
  EXPECT_GT(
      glm::dot(sleeper->transform().forward(), at->nextWaypoint->transform().position() - at->transform().position()),
      9.9f)
      << "faces along its lane";
  // Further steps would show a car being put to sleep again right after it was brought in.
  Step(5);
  EXPECT_TRUE(sleeper->activeSelf()) << "and stays awake there";
}

// With both lanes free the one leading past the player wins, and the one leading away is used only
// when that is taken. When both are taken the sleeper stays put, since Ahead is in view and Near
// is too close. Wanting 0 cars brings none.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarRecycling,
    testing::Values(RecycleCase{"FarAwayToTheSide", {100, 0, 0}, 1, {}, "Towards"},
                    RecycleCase{"FarAwayBehind", {0, 0, -80}, 1, {}, "Towards"},
                    RecycleCase{"InSightStaysWhereItIs", {0, 0, 60}, 1, {}, nullptr},
                    RecycleCase{"EnoughCarsAwake", {100, 0, 0}, 0, {}, nullptr},
                    RecycleCase{"ALaneLeadingAwayWhenTheOtherIsTaken", {100, 0, 0}, 2, {"Towards"}, "Away"},
                    RecycleCase{"NoneWhereItWouldBeSeen", {100, 0, 0}, 3, {"Towards", "Away"}, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace traffictest
