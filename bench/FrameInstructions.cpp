// The headless town frame that bench/frame-instructions counts with callgrind: the whole
// town with its traffic gathered round the cat at a crossing and every hunting quest's
// creatures chasing it, then FRAMES frames of 1/60 s inside CountedFrames, the only
// function the count takes in.
//   FrameInstructions [FRAMES [CROWD_FACTOR]]   (default 300 frames, the scene's own crowd)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "common/TownCrowd.h"
#include "engine/app/Application.h"
#include "game/GameTypes.h"

namespace {

// Not inlined: callgrind collects from its entry to its return (--toggle-collect).
[[gnu::noinline]] void CountedFrames(engine::Application& app, int frames) {
  for (int i = 0; i < frames; ++i) app.Frame();
}

int PositiveArgument(int argc, char** argv, int index, int fallback) {
  if (argc <= index) return fallback;
  const int value = std::atoi(argv[index]);
  if (value <= 0) {
    std::fprintf(stderr, "FrameInstructions: '%s' is not a positive count\n", argv[index]);
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = PositiveArgument(argc, argv, 1, 300);
  const int factor = PositiveArgument(argc, argv, 2, 1);
  RegisterGameTypes();
  const auto data =
      std::filesystem::temp_directory_path() / ("towncat-frame-instructions-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  {
    engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    options.dataDir = data.string();
    options.seed = 1;
    options.seeded = true;
    engine::Application app(options);
    app.Start();
    const int cars = bench::GatherTraffic(app, factor);
    bench::WakeCreatures(app);
    CountedFrames(app, frames);
    std::printf("frames %d cars_gathered %d\n", frames, cars);
    app.Shutdown();
  }
  std::filesystem::remove_all(data);
}
