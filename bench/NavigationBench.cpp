// Navigation mesh of a whole town: building it when the scene loads, and one path
// across it (what the goat chasing the cat from the far end asks for).
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/NavTestGeometry.h"

namespace {

const glm::vec3 kFarCorner{-99, 0, -99};
const glm::vec3 kOtherFarCorner{99, 0, 99};

void BM_BuildTownNavMesh(benchmark::State& state) {
  const navtest::Town town;
  engine::World world;
  engine::NavMesh& mesh = world.Get<engine::NavMesh>();
  for (auto _ : state) {
    if (!mesh.Build(town.triangles)) state.SkipWithError("nothing walkable");
  }
  state.counters["triangles"] = static_cast<double>(town.triangles.size() / 3);
}
BENCHMARK(BM_BuildTownNavMesh)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_PathAcrossTown(benchmark::State& state) {
  engine::World world;
  engine::NavMesh& mesh = world.Get<engine::NavMesh>();
  if (!mesh.Build(navtest::Town().triangles)) {
    state.SkipWithError("nothing walkable");
    return;
  }
  engine::NavMeshPath path;
  for (auto _ : state) {
    mesh.CalculatePath(kFarCorner, kOtherFarCorner, path);
    benchmark::DoNotOptimize(path.corners.data());
  }
  if (path.status != engine::NavMeshPathStatus::PathComplete) state.SkipWithError("no complete path across town");
  state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(BM_PathAcrossTown)->Unit(benchmark::kMicrosecond);

// The cat on the far roof: no way up. The roof is an island of its own, so the path goes
// to the street point nearest below it, and the search stops there instead of combing
// the whole town (what a chasing creature asks every frame).
void BM_PathOntoARoof(benchmark::State& state) {
  const navtest::Town town;
  engine::World world;
  engine::NavMesh& mesh = world.Get<engine::NavMesh>();
  if (!mesh.Build(town.triangles)) {
    state.SkipWithError("nothing walkable");
    return;
  }
  engine::NavMeshPath path;
  for (auto _ : state) {
    mesh.CalculatePath(kFarCorner, town.roofCentres.back(), path);
    benchmark::DoNotOptimize(path.corners.data());
  }
  if (path.status != engine::NavMeshPathStatus::PathPartial) state.SkipWithError("the roof is reachable");
}
BENCHMARK(BM_PathOntoARoof)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
