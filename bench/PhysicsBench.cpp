// One physics step of a busy street (50 wheel cars, 50 walking bodies, 20 loose bodies and
// 200 trigger volumes on a flat ground), and of many crates that were dropped and have come
// to rest. Goals: settled crates at most 0.8 ms per step for 1000 and 3 ms for 3000, on one
// core (run under taskset -c N); the step's p50 and p99 are reported as counters.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

constexpr float kStep = 0.02f;

// Walks in a circle by MovePosition each fixed step, as the game's walkers do.
struct CircleWalker final : engine::Component {
  float heading = 0;
  void FixedUpdate() override {
    heading += 30 * kStep;
    const glm::quat facing = engine::Quat::Euler(0, heading, 0);
    auto* body = GetComponent<engine::Rigidbody>();
    body->MovePosition(body->position() + facing * glm::vec3(0, 0, 1.5f * kStep));
    body->MoveRotation(facing);
  }
};

// Counts its notices so that the work of sending them is not optimised away.
struct ZoneCounter final : engine::Component {
  long notices = 0;
  void OnTriggerEnter(engine::Collider&) override { ++notices; }
  void OnTriggerStay(engine::Collider&) override { ++notices; }
  void OnTriggerExit(engine::Collider&) override { ++notices; }
};

glm::vec3 GridPoint(int index, int perRow, float spacing, float y) {
  return {(static_cast<float>(index % perRow) - perRow / 2.0f) * spacing, y,
          (static_cast<float>(index / perRow) - perRow / 2.0f) * spacing};
}

void AddCar(engine::World& world, const glm::vec3& at, float yaw) {
  engine::GameObject* car = world.CreateObject("Car");
  car->transform().SetPositionAndRotation(at, engine::Quat::Euler(0, yaw, 0));
  auto* shell = car->AddComponent<engine::BoxCollider>();
  shell->SetSize({1.6f, 0.5f, 3.4f});
  shell->SetCenter({0, 0.6f, 0});
  car->AddComponent<engine::Rigidbody>()->SetMass(1000);
  int index = 0;
  for (glm::vec3 hardPoint : {glm::vec3(-0.75f, 0.4f, 1.2f), glm::vec3(0.75f, 0.4f, 1.2f),
                              glm::vec3(-0.75f, 0.4f, -1.2f), glm::vec3(0.75f, 0.4f, -1.2f)}) {
    engine::GameObject* w = world.CreateObject("Wheel", &car->transform());
    w->transform().SetLocalPosition(hardPoint);
    auto* wheel = w->AddComponent<engine::WheelCollider>();
    wheel->radius = 0.35f;
    wheel->suspensionDistance = 0.2f;
    wheel->motorTorque = 50;
    wheel->steerAngle = index++ < 2 ? 20 : 0;  // round in circles, so they stay on the ground
  }
}

void BuildStreet(engine::World& world) {
  engine::GameObject* ground = world.CreateObject("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});

  for (int i = 0; i < 50; ++i) AddCar(world, GridPoint(i, 10, 20, 0.4f), static_cast<float>(i * 37 % 360));
  for (int i = 0; i < 50; ++i) {
    engine::GameObject* cat = world.CreateObject("Walker");
    cat->transform().SetPosition(GridPoint(i, 10, 20, 0) + glm::vec3(10, 0, 0));
    auto* capsule = cat->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.2f);
    capsule->SetHeight(0.8f);
    capsule->SetCenter({0, 0.4f, 0});
    auto* body = cat->AddComponent<engine::Rigidbody>();
    body->SetMass(0.5f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    cat->AddComponent<CircleWalker>()->heading = static_cast<float>(i * 53 % 360);
  }
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* crate = world.CreateObject("Crate");
    crate->transform().SetPosition(GridPoint(i, 5, 30, 0.5f) + glm::vec3(5, 0, 10));
    crate->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    crate->AddComponent<engine::Rigidbody>()->SetMass(20);
  }
  // Zones spread over the walkers' circles and the cars' paths.
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* zone = world.CreateObject("Zone");
    zone->transform().SetPosition(GridPoint(i, 20, 10, 0.5f) + glm::vec3(3, 0, 3));
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(2);
    sphere->SetIsTrigger(true);
    zone->AddComponent<ZoneCounter>();
  }
}

void BM_StreetPhysicsStep(benchmark::State& state) {
  engine::World world;
  BuildStreet(world);
  for (int i = 0; i < 100; ++i) world.Step(kStep);  // cars on their springs, walkers under way
  for (auto _ : state) world.Step(kStep);
  long notices = 0;
  for (const ZoneCounter* zone : world.FindObjectsOfType<ZoneCounter>()) notices += zone->notices;
  state.counters["triggerNoticesPerStep"] =
      static_cast<double>(notices) / static_cast<double>(state.iterations() + 100);
}
BENCHMARK(BM_StreetPhysicsStep)->Unit(benchmark::kMillisecond);

// Crates in columns four high, a little apart: each rests on the ground or on another, and
// all are asleep once settled.
void DropCrates(engine::World& world, int count) {
  engine::GameObject* ground = world.CreateObject("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
  constexpr int kLayers = 4;
  const int perLayer = (count + kLayers - 1) / kLayers;
  const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(perLayer))));
  for (int i = 0; i < count; ++i) {
    const int layer = i / perLayer;
    engine::GameObject* crate = world.CreateObject("Crate");
    crate->transform().SetPosition(GridPoint(i % perLayer, perRow, 1.0f, 0.4f + 0.8f * static_cast<float>(layer)));
    crate->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    crate->AddComponent<engine::Rigidbody>()->SetMass(20);
  }
}

void BM_SettledCratesStep(benchmark::State& state) {
  engine::World world;
  DropCrates(world, static_cast<int>(state.range(0)));
  for (int i = 0; i < 400; ++i) world.Step(kStep);  // past the bodies' time to fall asleep
  std::vector<double> stepMs;
  stepMs.reserve(1 << 16);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Step(kStep);
    stepMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(stepMs.begin(), stepMs.end());
  auto at = [&stepMs](double q) {
    return stepMs[static_cast<std::size_t>(q * static_cast<double>(stepMs.size() - 1))];
  };
  state.counters["p50ms"] = at(0.5);
  state.counters["p99ms"] = at(0.99);
}
BENCHMARK(BM_SettledCratesStep)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
