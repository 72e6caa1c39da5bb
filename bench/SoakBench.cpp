// A long headless run of the town ("Game"), for memory that grows with play time: the cat
// walks a loop (forward, turns, a jump) for hours of game time, and starts again whenever
// it dies (as the death panel's start-again does) or walks out of the town. Prints the resident memory (now and peak)
// at every game hour and compares the peak at the end with the peak after the first hour (goal: within 5%).
//   build/bench/SoakBench [HOURS [DT]]     (default 24 hours of frames of 1/60 s)
// A larger DT (say 0.1, still within the frame-time cap) runs the same physics steps in
// fewer frames, so it finishes sooner; it also makes per-frame growth six times smaller
// than at 1/60 s, so keep 1/60 s for a verdict on per-frame growth.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ProcessMemory.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/hud/DeathPanelOptions.h"

namespace {

constexpr double kHour = 3600;
constexpr double kLoopSeconds = 20;

// The walk, once every kLoopSeconds, for the whole run.
void WriteWalk(const std::filesystem::path& path, double hours) {
  std::ofstream out(path);
  for (double t = 1; t < hours * kHour; t += kLoopSeconds) {
    out << t << " key down W\n"
        << t + 4 << " key down D\n"
        << t + 5 << " key up D\n"
        << t + 8 << " key tap Space\n"
        << t + 12 << " key down A\n"
        << t + 13.5 << " key up A\n"
        << t + 18 << " key up W\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const double hours = argc > 1 ? std::atof(argv[1]) : 24;
  const float dt = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 1.0f / 60.0f;
  if (!(hours >= 1) || !(dt > 0)) {
    std::fprintf(stderr, "usage: SoakBench [HOURS >= 1 [DT > 0]]\n");
    return 2;
  }
  RegisterGameTypes();
  const auto work = std::filesystem::temp_directory_path() / ("towncat-bench-soak-" + std::to_string(getpid()));
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  WriteWalk(work / "walk.txt", hours);

  engine::RunOptions options;
  options.headless = true;
  options.scene = "Game";
  options.dt = dt;
  options.dataDir = (work / "data").string();
  options.inputScript = (work / "walk.txt").string();
  engine::Application app(options);
  app.Start();

  std::printf("%6s %10s %10s %12s %9s %8s %s\n", "hour", "rss_MB", "peak_MB", "frames", "restarts", "cat", "scene");
  double peakAfterFirstHour = 0;
  int restarts = 0;
  double nextLook = kLoopSeconds;
  for (int hour = 1; hour <= static_cast<int>(hours); ++hour) {
    while (app.world().clock().time < hour * kHour) {
      app.Frame();
      if (app.world().clock().time < nextLook) continue;
      nextLook += kLoopSeconds;
      // The panel's object is active only while the cat lies dead. A walk that took the
      // cat through a door to another scene comes back to the town.
      if (auto* panel = app.world().FindObjectOfType<DeathPanelOptions>()) {
        panel->StartAgain();
        ++restarts;
      } else if (app.scenes().activeSceneName() != "Game") {
        app.scenes().LoadScene("Game");
        ++restarts;
      }
    }
    const double peak = bench::Megabytes("VmHWM:");
    if (hour == 1) peakAfterFirstHour = peak;
    const engine::GameObject* cat = app.world().FindWithTag("Player");
    std::printf("%6d %10.1f %10.1f %12lld %9d %8s %s\n", hour, bench::Megabytes("VmRSS:"), peak, app.stats().frames,
                restarts, cat ? "there" : "missing", app.scenes().activeSceneName().c_str());
    std::fflush(stdout);
  }
  const double peakAtEnd = bench::Megabytes("VmHWM:");
  const double growth = peakAfterFirstHour > 0 ? (peakAtEnd / peakAfterFirstHour - 1) * 100 : 0;
  std::printf("peak after the first hour %.1f MB, at the end %.1f MB: %+.1f%% (goal: within 5%%)\n", peakAfterFirstHour,
              peakAtEnd, growth);
  app.Shutdown();
  std::filesystem::remove_all(work);
  return growth <= 5 ? 0 : 1;
}
