// Saving and loading the saved-progress record, the way the game does it (whole
// record, atomic replace with a flush to disk), and the serialiser alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/serialization/Formatter.h"
#include "game/save/UserDataCodec.h"
#include "game/save/UserDataService.h"

namespace {

// A record late in the game: a shop's worth of skins.
UserData Progress() {
  UserData record;
  record.CurrentFoodAmount = 63.5f;
  record.MoneyAmount = 4210;
  record.CurrentQuest = 9;
  for (int i = 0; i < 12; ++i) record.UnlockedSkins.push_back("CatSkin" + std::to_string(i));
  return record;
}

void BM_SaveProgress(benchmark::State& state) {
  UserDataService service;
  service.Initialize([] {});  // a service that never loaded writes nothing
  service.record = Progress();
  for (auto _ : state) service.SaveProgress();
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

// What a frame that saves pays during play: the record put into bytes and handed to the
// background writer (the disk is written off the frame). Compare BM_SaveProgress.
void BM_AutoSaveFrame(benchmark::State& state) {
  UserDataService service;
  service.Initialize([] {});  // a service that never loaded writes nothing
  service.record = Progress();
  for (auto _ : state) {
    service.RequestSave();
    service.AutoSave(1.0f / 60.0f);
  }
}
BENCHMARK(BM_AutoSaveFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadProgress(benchmark::State& state) {
  {
    UserDataService writer;
    writer.Initialize([] {});
    writer.record = Progress();
    writer.SaveProgress();
  }
  for (auto _ : state) {
    UserDataService service;
    service.Initialize([] {});
    benchmark::DoNotOptimize(service.record.MoneyAmount);
  }
}
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMicrosecond);

void BM_EncodeRecord(benchmark::State& state) {
  const engine::nrbf::Formatter formatter;
  const UserData record = Progress();
  for (auto _ : state) benchmark::DoNotOptimize(formatter.Serialize(UserDataCodec::ToGraph(record)));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeRecord(benchmark::State& state) {
  const engine::nrbf::Formatter formatter;
  const auto bytes = formatter.Serialize(UserDataCodec::ToGraph(Progress()));
  for (auto _ : state) benchmark::DoNotOptimize(UserDataCodec::FromGraph(formatter.Deserialize(bytes)));
}
BENCHMARK(BM_DecodeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // A folder of its own, never the player's saves.
  std::string folder = (std::filesystem::temp_directory_path() / "towncat-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  engine::DataFolder::SetPath(folder);
  engine::Log::SetStderrEnabled(false);  // a "Not fail" per load
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
