#pragma once
// A small world for the traffic components: flat ground, route nodes, pedestrians on
// capsule bodies and cars on four wheel colliders built as the town's templates build them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/player/Player.h"
#include "game/traffic/Waypoint.h"
#include "game/traffic/cars/CarNavigator.h"
#include "game/traffic/cars/TrafficAI.h"
#include "game/traffic/pedestrians/PedestrianController.h"
#include "game/traffic/pedestrians/PedestrianDestroyer.h"
#include "game/traffic/pedestrians/PedestrianNavigator.h"

namespace traffictest {

inline constexpr float kDt = 0.02f;  // one physics step a frame

inline constexpr const char* kPedestrianAnimator = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Death", "type": "trigger"},
                 {"name": "GetUp", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Death", "length": 0.5},
             {"name": "GetUp", "length": 0.8}],
  "transitions": [{"from": "AnyState", "to": "Death", "conditions": [{"parameter": "Death"}]},
                  {"from": "Death", "to": "GetUp", "conditions": [{"parameter": "GetUp"}]},
                  {"from": "GetUp", "to": "Idle", "exitTime": 1}]
})";

// A 1100 kg car facing `yaw`, tagged as the town's traffic cars are; its driver has no target.
inline TrafficAI* MakeCar(engine::World& world, const std::string& name, const glm::vec3& position, float yaw = 0,
                          const std::string& tag = "TrafficAI") {
  engine::GameObject* car = world.CreateObject(name);
  car->tag = tag;
  car->transform().SetPositionAndRotation(position, engine::Quat::Euler(0, yaw, 0));
  auto* shell = car->AddComponent<engine::BoxCollider>();
  // With its centre at 0.72 and a height of 0.8, the box ends 0.32 above the ground, which leaves
  // the wheels to carry the car.
  shell->SetSize({1.7f, 0.8f, 3.8f});
  shell->SetCenter({0, 0.72f, 0});
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->SetMass(1100);
  body->SetDrag(0.12f);
  // Added before the wheels, because the loop below enters the front ones in the driver's list.
  auto* driver = car->AddComponent<TrafficAI>();
  // The front pair, at z = 1.15, must come first: the loop takes the first two wheels it makes as
  // the front wheels.
  for (glm::vec3 at : {glm::vec3(-0.73f, 0.45f, 1.15f), glm::vec3(0.73f, 0.45f, 1.15f),
                       glm::vec3(-0.73f, 0.45f, -1.15f), glm::vec3(0.73f, 0.45f, -1.15f)}) {
    engine::GameObject* w = world.CreateObject("Wheel", &car->transform());
    w->transform().SetLocalPosition(at);
    auto* wheel = w->AddComponent<engine::WheelCollider>();
    // The wheel's centre is 0.45 up, so this radius leaves a gap of 0.12, which the 0.2 of
    // suspension travel can take up.
    wheel->radius = 0.33f;
    wheel->suspensionDistance = 0.2f;
    world.CreateObject("Model", &w->transform());
    if (driver->frontWheels.size() < 2) driver->frontWheels.emplace_back(wheel);
  }
  // The points are children of the car and so turn with it. All three lie ahead of the box, whose
  // front is at z = 1.9, and the side ones also lie beyond its half width of 0.85.
  const auto sensor = [&](const char* sensorName, const glm::vec3& at) {
    engine::GameObject* point = world.CreateObject(sensorName, &car->transform());
    point->transform().SetLocalPosition(at);
    return &point->transform();
  };
  driver->forwardSensorPos = sensor("ForwardSensor", {0, 0.7f, 3.0f});
  driver->leftSensorPos = sensor("LeftSensor", {-1.2f, 0.7f, 2.5f});
  driver->rightSensorPos = sensor("RightSensor", {1.2f, 0.7f, 2.5f});
  return driver;
}

class TrafficWorld : public ::testing::Test {
 protected:
  // The box is 1 thick and centred at -0.5, so its top is at y = 0, the height at which tests
  // place things. A derived fixture with its own SetUp has to call this one, or its bodies have no
  // ground.
  void SetUp() override {
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
  }

  // A test that needs an exact target passes width 0; with any other width the node's point varies
  // across the lane.
  Waypoint* Node(const std::string& name, const glm::vec3& position, float yaw = 0, float width = 1) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform().SetPositionAndRotation(position, engine::Quat::Euler(0, yaw, 0));
    auto* node = o->AddComponent<Waypoint>();
    node->width = width;
    return node;
  }
  // Links both ways, since walkers also go back along a route. Setting one side alone would leave
  // a route that can be walked in one direction only.
  static void Chain(Waypoint* a, Waypoint* b) {
    a->nextWaypoint = b;
    b->previousWaypoint = a;
  }

  // A walker with its navigator on `node` (none: no navigator) and its replacer; on a
  // kinematic trigger capsule as in the town, or on a solid capsule that gravity holds down.
  PedestrianController* Pedestrian(const glm::vec3& position, Waypoint* node = nullptr, bool solid = false) {
    // Parsed on the first call and then shared by every pedestrian in the test program.
    static const auto controller = engine::AnimatorController::Parse(kPedestrianAnimator, "pedestrian-test.json");
    engine::GameObject* o = world.CreateObject("Pedestrian");
    o->transform().SetPosition(position);
    auto* capsule = o->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.26f);
    capsule->SetHeight(1.7f);
    // Half the height of 1.7, so the capsule's foot is at the object's own position.
    capsule->SetCenter({0, 0.85f, 0});
    capsule->SetIsTrigger(!solid);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetMass(70);
    body->SetIsKinematic(!solid);
    // Keeps a solid capsule from toppling when gravity or a car acts on it.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    o->AddComponent<engine::Animator>()->controller = controller;
    auto* walker = o->AddComponent<PedestrianController>();
    // Equal limits leave no spread in the pace, so a test can work out how far a walker gets: 1
    // unit a second.
    walker->minWalkSpeed = walker->maxWalkSpeed = 1;
    if (node) o->AddComponent<PedestrianNavigator>()->currentWaypoint = node;
    o->AddComponent<PedestrianDestroyer>();
    return walker;
  }

  TrafficAI* Car(const std::string& name, const glm::vec3& position, float yaw = 0,
                 const std::string& tag = "TrafficAI") {
    return MakeCar(world, name, position, yaw, tag);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  // Rounds to the nearest frame. A quotient such as 1.6 / 0.02 can come out just under 80, and
  // plain truncation would then lose a step.
  void Seconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

  // The player's cat as the game scene's installer binds it, for the spawners to find.
  engine::GameObject* PlayersCat(const glm::vec3& at = {0, 0, 0}) {
    engine::GameObject* cat = world.CreateObject("Cat");
    cat->transform().SetPosition(at);
    scene.BindInstance<Player>(*cat->AddComponent<Player>());
    return cat;
  }

  engine::Container scene;  // the game scene's: the player and what the spawners make copies through
  engine::World world;
};

}  // namespace traffictest
