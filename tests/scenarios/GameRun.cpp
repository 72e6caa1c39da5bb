#include "scenarios/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/save/UserDataService.h"
#include "support/FileBytes.h"
#include "support/Process.h"
#include "support/TestDataFolder.h"

namespace scenario {
namespace {

// Wall-clock seconds a run's game time may stand still before the game stops itself as
// hung, saying where it was: far more than its longest frame (the town's start-up) takes
// under the sanitizers on a busy machine. The kill is for a game stuck where its guard
// cannot speak, before the test runner's five minutes.
constexpr double kHangLimit = 30;
constexpr double kKillAfter = 240;

}  // namespace

nlohmann::json PlayFrom(const UserData& start, const GameRun& run) {
  testsupport::ClearTestDataFolder();
  UserDataService saved;
  saved.Initialize([] {});  // a service that never read the folder writes nothing to it
  saved.record = start;
  saved.SaveProgress();
  return PlayOn(run);
}

nlohmann::json PlayOn(const GameRun& run) {
  const std::string folder = testsupport::TestDataFolder();
  const std::string report = folder + "/report.json";
  std::filesystem::remove(report);
  if (!run.settings.empty()) std::ofstream(folder + "/settings.json") << run.settings.dump(2) << "\n";
  std::vector<std::string> args = {"--headless", "--seconds",    std::to_string(run.seconds),
                                   "--data-dir", folder,         "--report",
                                   report,       "--hang-limit", std::to_string(kHangLimit)};
  if (run.seed) args.insert(args.end(), {"--seed", std::to_string(*run.seed)});
  if (!run.input.empty()) {
    std::ofstream(folder + "/input.txt") << run.input;
    args.insert(args.end(), {"--input", folder + "/input.txt"});
  }
  const auto result = testsupport::RunProcess(TOWNCAT_EXE, args, {}, kKillAfter);
  EXPECT_FALSE(result.killed) << "killed after " << kKillAfter << " s of wall clock:\n" << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  std::ifstream in(report);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

nlohmann::json ReadReport(const std::string& path) { return nlohmann::json::parse(testsupport::ReadFileText(path)); }

}  // namespace scenario
