// A headless minute of the whole town ("Game"): the cat, its needs and the food places,
// the HUD, the quests and the clock, 3600 frames of 1/60 s. Reports the frame times
// (p50, p99, max) and the resident memory at the end of the minute and at its peak.
// BM_TrafficMinute is the same minute with the cat at a crossing and the street traffic
// gathered round it: every car moved onto a free lane node within its waking distance,
// the whole crowd on the pavements near by. BM_CreaturesMinute has every hunting quest's
// creatures alive at once: 4 mice, 4 pigeons, and the rival cat and the goat both chasing
// the player's cat.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameTypes.h"
#include "ProcessMemory.h"
#include "Scripts/Cat/CatAI.h"
#include "Scripts/Goat/GoatAI.h"
#include "Scripts/Quests/BirdQuest.h"
#include "Scripts/Quests/GoatQuest.h"
#include "Scripts/Quests/MouseQuest.h"
#include "TrafficSystem/Cars/CarNavigator.h"
#include "TrafficSystem/Cars/CarSpawner.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/app/Application.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

// Puts the cat at a crossing and every car it can find room for on the lane nodes round it.
int GatherTraffic(engine::Application& app) {
  engine::World& world = app.world();
  const glm::vec3 corner{-19.0f, 0.0f, -19.0f};
  app.Frame();  // the player's installer puts the cat in
  world.FindWithTag("Player")->transform().SetPosition(corner);
  for (int i = 0; i < 120; ++i) app.Frame();  // the spawners make their cars and people
  auto* spawner = world.FindObjectOfType<CarSpawner>();
  std::vector<Waypoint*> free;
  for (Waypoint* node : world.FindObjectsOfType<Waypoint>())
    if (node->previousWaypoint && node->nextWaypoint &&
        node->gameObject().layer != engine::Layers::NameToLayer("PedestrianPoints") &&
        glm::distance(node->transform().position(), corner) < CarSpawner::kActiveDistance - 3)
      free.push_back(node);
  int placed = 0;
  for (const auto& car : spawner->cars) {
    if (!car || free.empty()) break;
    Waypoint* node = free.back();
    free.pop_back();
    const glm::vec3 at = node->transform().position();
    car->transform().SetPositionAndRotation(
        at, engine::Quat::LookRotation(node->nextWaypoint->transform().position() - at));
    car->GetComponent<CarNavigator>()->currentWaypoint = node->nextWaypoint;
    ++placed;
  }
  return placed;
}

// Sets up the mouse, pigeon and goat quests and tells both chasers the cat has come near
// them, wherever it is.
void WakeCreatures(engine::Application& app) {
  engine::World& world = app.world();
  app.Frame();  // the player's installer puts the cat in
  for (auto* quest : world.FindObjectsOfType<MouseQuest>()) quest->SetupQuest();
  for (auto* quest : world.FindObjectsOfType<BirdQuest>()) quest->SetupQuest();
  for (auto* quest : world.FindObjectsOfType<GoatQuest>()) quest->SetupQuest();
  app.Frame();
  engine::Collider& cat = *world.FindWithTag("Player")->GetComponent<engine::Collider>();
  for (auto* rival : world.FindObjectsOfType<CatAI>()) rival->OnTriggerEnter(cat);
  for (auto* goat : world.FindObjectsOfType<GoatAI>()) goat->OnTriggerEnter(cat);
}

enum class Crowd { None, Traffic, Creatures };

void RunMinute(benchmark::State& state, Crowd crowd) {
  RegisterGameTypes();
  const auto data = std::filesystem::temp_directory_path() / "towncat-bench-minute";
  engine::RunStats stats;
  double resident = 0, peak = 0;
  int cars = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    options.dataDir = data.string();
    engine::Application app(options);
    app.Start();
    if (crowd == Crowd::Traffic) cars = GatherTraffic(app);
    if (crowd == Crowd::Creatures) WakeCreatures(app);
    app.ForgetFrameTimes();
    state.ResumeTiming();
    for (int i = 0; i < kFramesPerMinute; ++i) app.Frame();  // each frame's time lands in stats()
    state.PauseTiming();
    stats = app.stats();
    resident = bench::Megabytes("VmRSS:");
    peak = bench::Megabytes("VmHWM:");
    app.Shutdown();
    state.ResumeTiming();
  }
  state.counters["p50_ms"] = stats.FrameMsPercentile(0.50);
  state.counters["p99_ms"] = stats.FrameMsPercentile(0.99);
  state.counters["max_ms"] = stats.MaxFrameMs();
  state.counters["rss_MB"] = resident;
  state.counters["peak_rss_MB"] = peak;
  if (crowd == Crowd::Traffic) state.counters["cars_gathered"] = cars;
  std::filesystem::remove_all(data);
}

void BM_GameMinute(benchmark::State& state) { RunMinute(state, Crowd::None); }
void BM_TrafficMinute(benchmark::State& state) { RunMinute(state, Crowd::Traffic); }
void BM_CreaturesMinute(benchmark::State& state) { RunMinute(state, Crowd::Creatures); }

BENCHMARK(BM_GameMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TrafficMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CreaturesMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
