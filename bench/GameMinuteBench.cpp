// A headless minute of the whole town ("Game"): the cat, its needs and the food places,
// the HUD, the quests and the clock, 3600 frames of 1/60 s. Reports the frame times
// (p50, p99, max) and the resident memory at the end of the minute and at its peak.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/app/Application.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// A memory figure of this process from /proc ("VmRSS:" now, "VmHWM:" at its peak), in
// megabytes; 0 where /proc cannot tell.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

void BM_GameMinute(benchmark::State& state) {
  RegisterGameTypes();
  const auto data = std::filesystem::temp_directory_path() / "towncat-bench-minute";
  std::vector<double> frameMs;
  double resident = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    options.dataDir = data.string();
    engine::Application app(options);
    app.Start();
    frameMs.clear();
    frameMs.reserve(kFramesPerMinute);
    state.ResumeTiming();
    for (int i = 0; i < kFramesPerMinute; ++i) {
      const auto begin = std::chrono::steady_clock::now();
      app.Frame();
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    state.PauseTiming();
    resident = Megabytes("VmRSS:");
    peak = Megabytes("VmHWM:");
    app.Shutdown();
    state.ResumeTiming();
  }
  state.counters["p50_ms"] = Percentile(frameMs, 0.50);
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["max_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
  state.counters["rss_MB"] = resident;
  state.counters["peak_rss_MB"] = peak;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
