// The street traffic of the real town, run headless in process: the cars keep to the
// streets, a cat sitting on a lane holds them up, and a cat that runs out just in front of a
// car dies in a car accident.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/cat/CatController.h"
#include "game/hud/UIManager.h"
#include "game/traffic/CarBumper.h"
#include "game/traffic/cars/CarSpawner.h"
#include "game/traffic/cars/TrafficAI.h"
#include "game/traffic/pedestrians/PedestrianController.h"
#include "game/traffic/pedestrians/PedestrianSpawner.h"
#include "game/world/DayNightManager.h"
#include "support/TestDataFolder.h"

namespace {

// Starts the whole game without a window for each test, advances it frame by frame and watches
// cars, walkers and the cat in the real scene. SetUp clears the saved data, registers the game's
// types and only then starts the application, so tests do not inherit each other's state. Tests
// set up a situation by moving the cat, a car or a walker, call Run or Frame, and read the outcome
// from components and counters. Entries of the spawner's car list can be null or inactive, so the
// loops over it test for both before they use a car.
class TrafficTown : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::ClearTestDataFolder();  // a new game: no saved needs from an earlier test
    RegisterGameTypes();
    engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    app_ = std::make_unique<engine::Application>(options);
    app_->Start();
    app_->Frame();
  }

  engine::World& world() { return app_->world(); }
  // Counts 60 frames to the second and cuts off fractions of a frame: Run(1.5f) is 90 frames.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app_->Frame();
  }
  engine::GameObject& Cat() { return *world().FindWithTag("Player"); }
  CarSpawner& Cars() { return *world().FindObjectOfType<CarSpawner>(); }
  int LivingPedestrians() {
    int living = 0;
    for (const auto* p : world().FindObjectsOfType<PedestrianController>(true)) living += p->isAlive;
    return living;
  }

  std::unique_ptr<engine::Application> app_;
};

// Whether a point lies on the asphalt of a street, with a little room for a wide turn.
bool OnAStreet(const glm::vec3& p) {
  // The streets run in both directions at these coordinates, so being near one line in either x or
  // z is enough. With x = -22 and z = 0 the distance to -25 is 3, below the room of 4, and the
  // point is on a street; (-18.5, -18.5) is 6.5 from both lines and is not.
  constexpr float kStreets[] = {-75, -25, 25, 75};
  constexpr float kRoom = 3.5f + 0.5f;
  for (float street : kStreets)
    if (std::abs(p.x - street) < kRoom || std::abs(p.z - street) < kRoom) return true;
  return false;
}

TEST_F(TrafficTown, ACatSittingOnALaneHoldsUpTheCarsAndLives) {
  Run(0.5f);
  Waypoint& start = *Cars().spawnpoints[0];
  Cat().transform().SetPosition(start.nextWaypoint->transform().position());
  auto* cat = Cat().GetComponent<CatController>();
  // Once set it stays set, so one frame with a braking car less than 5 from the cat is enough.
  // Braking farther away does not count, as it may have another cause.
  bool heldUp = false;
  for (int i = 0; i < 20 * 60 && cat->IsAlive(); ++i) {
    app_->Frame();
    for (const auto& car : Cars().cars)
      heldUp |= car && car->activeInHierarchy() && car->GetComponent<TrafficAI>()->IsBraking() &&
                glm::distance(car->transform().position(), Cat().transform().position()) < 5;
  }
  EXPECT_TRUE(cat->IsAlive());
  EXPECT_TRUE(heldUp) << "a car waited in front of the cat";
}

// The cat must appear too close for the car to stop. First a car that is really moving is found,
// then the cat is put before its bumper.
TEST_F(TrafficTown, ACatThatRunsOutJustInFrontOfACarDiesInACarAccident) {
  Cat().transform().SetPosition(Cars().spawnpoints[0]->transform().position() + glm::vec3(0, 0, 8));
  Run(1);
  const engine::GameObject* fast = nullptr;
  for (int i = 0; i < 20 * 60 && !fast; ++i) {
    app_->Frame();
    for (const auto& car : Cars().cars)
      if (car && car->activeInHierarchy() && glm::length(car->GetComponent<engine::Rigidbody>()->velocity()) > 3)
        fast = car.get();
  }
  ASSERT_NE(fast, nullptr) << "a car drives at speed";
  const engine::Bounds bumper = fast->GetComponentInChildren<CarBumper>()->GetComponent<engine::Collider>()->bounds();
  // The bumper's centre gives the place across the car, and the height is set to the ground. At
  // more than 3 units a second the 0.35 ahead is covered in under 0.12 s, about 7 frames, if the
  // car does not slow down.
  Cat().transform().SetPosition(glm::vec3(bumper.center.x, 0, bumper.center.z) + fast->transform().forward() * 0.35f);
  auto* cat = Cat().GetComponent<CatController>();
  for (int i = 0; i < 60 && cat->IsAlive(); ++i) app_->Frame();
  EXPECT_FALSE(cat->IsAlive());
  EXPECT_EQ(world().FindObjectOfType<UIManager>()->deathReason->text, "Died in car accident");
}

TEST_F(TrafficTown, CarsKeepToTheStreetsHitNothingAndNeverJamRoundACatSittingAtCorners) {
  // Each coordinate is 6.5 from the nearest street line, for example 31.5 - 25 or -68.5 + 75. The
  // cat sits close to the junctions but off the lanes, so no car has a reason to wait for it for
  // long.
  const glm::vec3 corners[] = {{-18.5f, 0, -18.5f}, {31.5f, 0, -18.5f},  {31.5f, 0, 31.5f},
                               {-18.5f, 0, 31.5f},  {-18.5f, 0, -68.5f}, {-68.5f, 0, -18.5f}};
  int sawMoving = 0;
  std::map<const engine::GameObject*, int> braking;  // frames in a row, per car
  int longestWait = 0;
  for (const glm::vec3& corner : corners) {
    Cat().transform().SetPosition(corner);
    for (int frame = 0; frame < 20 * 60; ++frame) {
      app_->Frame();
      for (const auto& car : Cars().cars) {
        if (!car || !car->activeInHierarchy()) continue;
        int& frames = braking[car.get()];
        // One frame without braking sets the count back to zero, so longestWait holds the longest
        // unbroken wait and not a sum of short ones. This runs every frame, ahead of the sampling
        // below, since a skipped frame could hide a release of the brake.
        frames = car->GetComponent<TrafficAI>()->IsBraking() ? frames + 1 : 0;
        longestWait = std::max(longestWait, frames);
      }
      // Position, tilt and speed are sampled twice a second, which gives 40 samples for each
      // corner.
      if (frame % 30) continue;
      for (const auto& car : Cars().cars) {
        if (!car || !car->activeInHierarchy()) continue;
        const glm::vec3 at = car->transform().position();
        ASSERT_TRUE(OnAStreet(at)) << car->name << " left the streets at " << at.x << ", " << at.z;
        // An up.y of 0.95 is a tilt of about 18 degrees.
        EXPECT_GT(car->transform().up().y, 0.95f) << car->name << " rides level on its wheels";
        // Adds one for each sampled car faster than 1 unit a second, so the total counts samples
        // and not different cars.
        sawMoving += glm::length(car->GetComponent<engine::Rigidbody>()->velocity()) > 1;
      }
    }
  }
  EXPECT_GT(sawMoving, 50) << "cars drive";
  EXPECT_LT(longestWait, 10 * 60) << "no car waits ten seconds on end";
  EXPECT_EQ(Cars().carCollisions(), 0);
}

// The counters the run report carries move: a car thrown into another car is a collision,
// and a walker in its way is knocked down.
TEST_F(TrafficTown, ACarThrownIntoACarAndAWalkerIsCounted) {
  Run(1);
  std::vector<engine::GameObject*> active;
  for (const auto& car : Cars().cars)
    if (car && car->activeInHierarchy()) active.push_back(car.get());
  ASSERT_GE(active.size(), 2u);
  // With their drivers off, the cars keep to the velocities given below instead of steering or
  // braking by themselves.
  for (engine::GameObject* car : {active[0], active[1]}) car->GetComponent<TrafficAI>()->SetEnabled(false);
  auto* thrown = active[0]->GetComponent<engine::Rigidbody>();
  auto* standing = active[1]->GetComponent<engine::Rigidbody>();
  standing->SetVelocity({0, 0, 0});
  // Eight units behind the standing car, along its own axis. The thrown car takes the same
  // rotation and so runs into its rear.
  const glm::vec3 start = standing->position() - standing->rotation() * glm::vec3(0, 0, 8);
  thrown->SetPosition(start + glm::vec3(0, 0.2f, 0));
  thrown->SetRotation(standing->rotation());
  thrown->SetVelocity(standing->rotation() * glm::vec3(0, 0, 12));
  auto* walker = world().FindObjectsOfType<PedestrianController>().front();
  // Three units ahead of the start puts the walker between the two cars. At 12 units a second the
  // thrown car gets there within about a quarter of a second, before it reaches the other car.
  walker->GetComponent<engine::Rigidbody>()->SetPosition(start + standing->rotation() * glm::vec3(0, 0, 3));
  auto* spawner = world().FindObjectOfType<PedestrianSpawner>();
  // Read beforehand, because traffic may already have knocked someone down; only the increase
  // counts.
  const int knockedBefore = spawner->knockedDown();
  Run(2);
  EXPECT_GE(Cars().carCollisions(), 1) << "counted as the report counts them";
  EXPECT_GT(spawner->knockedDown(), knockedBefore);
  EXPECT_FALSE(walker->isAlive);
}

// A walker the cat has left far behind goes, and the spawner that made it puts a new one
// near the cat in its place.
TEST_F(TrafficTown, AWalkerLeftFarBehindIsReplacedNearTheCat) {
  Run(6);  // the crowd is made
  const glm::vec3 cat = Cat().transform().position();
  auto* walker = world().FindObjectsOfType<PedestrianController>().front();
  walker->GetComponent<engine::Rigidbody>()->SetPosition(cat + glm::vec3(0, 0, 60));
  // Turns null when the walker's object is destroyed. After the next Run the plain walker pointer
  // may dangle and must not be used.
  const engine::Ptr<engine::GameObject> left = &walker->gameObject();
  // The size is taken while the far walker still counts. The same size afterwards, with that
  // walker gone, means that a new one has taken its place.
  const std::size_t crowd = world().FindObjectsOfType<PedestrianController>().size();
  Run(1.5f);  // checked once a second
  EXPECT_FALSE(left) << "replaced";
  EXPECT_EQ(world().FindObjectsOfType<PedestrianController>().size(), crowd);
}

// Seen from above, the nearest two living people come, and the nearest one comes to the cat.
struct Crowding {
  // Both start far above any real distance, so the first measurement replaces them.
  float betweenPeople = 1e9f, toTheCat = 1e9f;
};

TEST_F(TrafficTown, PeopleNeverWalkIntoEachOtherOrTheCat) {
  Crowding closest;
  const auto flat = [](const glm::vec3& v) { return glm::vec2(v.x, v.z); };
  for (int frame = 0; frame < 45 * 60; ++frame) {
    app_->Frame();
    if (frame < 5 * 60) continue;  // the crowd is still being made
    std::vector<glm::vec2> people;
    // Looked up afresh each frame, since walkers are replaced during the run and kept pointers
    // would go stale. Those knocked down are left out.
    for (const auto* p : world().FindObjectsOfType<PedestrianController>())
      if (p->isAlive) people.push_back(flat(p->transform().position()));
    const glm::vec2 cat = flat(Cat().transform().position());
    for (std::size_t i = 0; i < people.size(); ++i) {
      closest.toTheCat = std::min(closest.toTheCat, glm::length(people[i] - cat));
      for (std::size_t j = i + 1; j < people.size(); ++j)
        closest.betweenPeople = std::min(closest.betweenPeople, glm::length(people[i] - people[j]));
    }
  }
  // Centres are compared, so two radii of 0.26 less a tolerance of 0.02 make 0.50 the least
  // distance allowed between two people.
  EXPECT_GE(closest.betweenPeople, 2 * 0.26f - 0.02f) << "two people overlapped";
  EXPECT_GE(closest.toTheCat, 0.26f + 0.2f) << "a person walked into the cat";
}

TEST_F(TrafficTown, CarsDriveWithTheirLampsOnAtNightAndOffByDay) {
  DayNightManager& clock = *world().FindObjectOfType<DayNightManager>();
  // Stops the clock, so the hour set below still holds after the two seconds that give the lamps
  // time to switch.
  clock.speed = 0;
  const auto lampsOfActiveCars = [&](float hours) {
    clock.timeOfDay = hours;
    Run(2);
    std::vector<float> glows;
    for (const auto& car : Cars().cars) {
      if (!car || !car->activeInHierarchy()) continue;
      for (const auto* part : car->GetComponentsInChildren<engine::MeshRenderer>())
        if (part->slot == "headlight" || part->slot == "rearLight") glows.push_back(part->emission);
    }
    return glows;
  };
  const std::vector<float> night = lampsOfActiveCars(22);
  // Without a lamp the loop over the glows would check nothing and pass.
  ASSERT_FALSE(night.empty()) << "cars near the cat";
  EXPECT_EQ(night.size() % 4, 0u) << "two headlights and two rear lights a car";
  for (float glow : night) EXPECT_EQ(glow, 1) << "at 22:00";
  for (float glow : lampsOfActiveCars(12)) EXPECT_EQ(glow, 0) << "at noon";
}

}  // namespace
