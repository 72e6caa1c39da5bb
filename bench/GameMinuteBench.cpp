// A headless minute of the whole town ("Game"): the cat, its needs and the food places,
// the HUD, the quests and the clock, 3600 frames of 1/60 s. Reports the frame times
// (p50, p99, max) and the resident memory at the end of the minute and at its peak.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameTypes.h"
#include "engine/app/Application.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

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
  engine::RunStats stats;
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
    state.ResumeTiming();
    for (int i = 0; i < kFramesPerMinute; ++i) app.Frame();  // each frame's time lands in stats()
    state.PauseTiming();
    stats = app.stats();
    resident = Megabytes("VmRSS:");
    peak = Megabytes("VmHWM:");
    app.Shutdown();
    state.ResumeTiming();
  }
  state.counters["p50_ms"] = stats.FrameMsPercentile(0.50);
  state.counters["p99_ms"] = stats.FrameMsPercentile(0.99);
  state.counters["max_ms"] = stats.MaxFrameMs();
  state.counters["rss_MB"] = resident;
  state.counters["peak_rss_MB"] = peak;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
