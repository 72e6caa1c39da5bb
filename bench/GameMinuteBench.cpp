// A headless minute of the whole town ("Game"): the cat, its needs and the food places,
// the HUD, the quests and the clock, 3600 frames of 1/60 s. Reports the frame times
// (p50, p99, max) and the resident memory at the end of the minute and at its peak.
// BM_TrafficMinute is the same minute with the cat at a crossing and the street traffic
// gathered round it: every car moved onto a free lane node within its waking distance,
// the whole crowd on the pavements near by. BM_CreaturesMinute has every hunting quest's
// creatures alive at once: 4 mice, 4 pigeons, and the rival cat and the goat both chasing
// the player's cat for the whole minute. BM_CrowdsMinute is BM_TrafficMinute with eight
// times the cars and pedestrians: its p99 is meant to stay under 2 ms on one core.
// The loading frame (the scene's load, or the set-up frames) is reported apart as
// loading_frame_ms: max_ms is the worst frame of the minute itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProcessMemory.h"
#include "common/TownCrowd.h"
#include "engine/app/Application.h"
#include "game/GameTypes.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

enum class Crowd { None, Traffic, Creatures, Crowds };

// The crowd of BM_CrowdsMinute, as a multiple of the scene's cars and pedestrians.
constexpr int kCrowdFactor = 8;

void RunMinute(benchmark::State& state, Crowd crowd) {
  RegisterGameTypes();
  const auto data = std::filesystem::temp_directory_path() / "towncat-bench-minute";
  engine::RunStats stats;
  double resident = 0, peak = 0;
  int cars = 0;
  double loadingMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    options.dataDir = data.string();
    engine::Application app(options);
    app.Start();
    if (crowd == Crowd::None) app.Frame();  // the scene loads at its end
    if (crowd == Crowd::Traffic) cars = bench::GatherTraffic(app);
    if (crowd == Crowd::Crowds) cars = bench::GatherTraffic(app, kCrowdFactor);
    if (crowd == Crowd::Creatures) bench::WakeCreatures(app);
    // The loading frame is reported apart: the minute's own frames are what a player sees.
    loadingMs = app.stats().MaxFrameMs();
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
  state.counters["loading_frame_ms"] = loadingMs;
  state.counters["rss_MB"] = resident;
  state.counters["peak_rss_MB"] = peak;
  if (crowd == Crowd::Traffic || crowd == Crowd::Crowds) state.counters["cars_gathered"] = cars;
  std::filesystem::remove_all(data);
}

void BM_GameMinute(benchmark::State& state) { RunMinute(state, Crowd::None); }
void BM_TrafficMinute(benchmark::State& state) { RunMinute(state, Crowd::Traffic); }
void BM_CreaturesMinute(benchmark::State& state) { RunMinute(state, Crowd::Creatures); }
void BM_CrowdsMinute(benchmark::State& state) { RunMinute(state, Crowd::Crowds); }

BENCHMARK(BM_GameMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TrafficMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CreaturesMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CrowdsMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
