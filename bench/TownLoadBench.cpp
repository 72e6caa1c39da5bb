// Loading the town: parsing the scene "Game", building its objects and its navigation mesh.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "game/GameTypes.h"

namespace {

void BM_LoadTownWithNavigationMesh(benchmark::State& state) {
  RegisterGameTypes();
  const auto data = std::filesystem::temp_directory_path() / "towncat-bench-town";
  for (auto _ : state) {
    engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    options.dataDir = data.string();
    engine::Application app(options);
    app.Start();  // the scene is built and the mesh made before Start returns
    state.PauseTiming();
    app.Shutdown();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_LoadTownWithNavigationMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
