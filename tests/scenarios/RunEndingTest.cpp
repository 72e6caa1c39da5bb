// How a run of the towncat executable ends: on SIGTERM, SIGINT or SIGHUP through the normal path
// that saves, and never beside another game on the same data folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

using namespace std::chrono_literals;
using testsupport::TempFolder;

// A headless game running until told otherwise (--seconds 0), its output thrown away.
class RunningGame {
 public:
  explicit RunningGame(const std::string& dataDir) : log_(dataDir + "/towncat.log") {
    pid_ = ::fork();
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      std::vector<std::string> args = {TOWNCAT_EXE, "--headless", "--seconds", "0", "--data-dir", dataDir};
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(TOWNCAT_EXE, argv.data());
      ::_exit(127);
    }
  }
  ~RunningGame() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // True once the saved progress is loaded and the game scene asked for.
  bool WaitUntilPlaying() const {
    for (auto waited = 0ms; waited < 60s; waited += 20ms) {
      std::error_code error;
      if (std::filesystem::exists(log_, error) &&
          testsupport::ReadFileText(log_).find("OnInitializeFail") != std::string::npos)
        return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  // The exit status, or -1 if it did not exit normally within the time.
  int WaitForExit(std::chrono::milliseconds limit) {
    for (auto waited = 0ms; waited < limit; waited += 20ms) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }

  void Signal(int signal) const { ::kill(pid_, signal); }

 private:
  std::string log_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

class QuitSignal : public testing::TestWithParam<int> {};

TEST_P(QuitSignal, EndsAnEndlessHeadlessRunThroughTheSave) {
  TempFolder data;
  RunningGame game(data.path());
  ASSERT_TRUE(game.WaitUntilPlaying());
  game.Signal(GetParam());
  EXPECT_EQ(game.WaitForExit(60s), 0) << "the run must end, and normally";
  EXPECT_GT(std::filesystem::file_size(data / "Data.ws"), 0u) << "the record is saved on the way out";
}

// SIGHUP: the terminal the game was started from was closed.
INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGTERM, SIGINT, SIGHUP), [](const auto& p) {
  return std::string(p.param == SIGTERM ? "SIGTERM" : p.param == SIGINT ? "SIGINT" : "SIGHUP");
});

TEST(AutoSave, ProgressReachesTheDiskDuringPlay) {
  TempFolder data;
  RunningGame game(data.path());
  ASSERT_TRUE(game.WaitUntilPlaying());
  std::error_code error;
  bool saved = false;
  // Headless frames run as fast as they go: half a minute of play takes a few seconds.
  for (auto waited = 0ms; !saved && waited < 120s; waited += 50ms) {
    saved = std::filesystem::file_size(data / "Data.ws", error) > 0;
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(saved) << "no save before the run ended";
  game.Signal(SIGKILL);
  EXPECT_EQ(game.WaitForExit(60s), -1);
  auto next = testsupport::RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "0.1", "--data-dir", data.path()});
  EXPECT_NE(testsupport::ReadFileText(data / "towncat.log").find("Not fail"), std::string::npos)
      << "a killed run leaves a whole save: " << next.output;
}

TEST(DataFolderLock, SecondGameOnTheFolderSaysSoAndStops) {
  TempFolder data;
  RunningGame first(data.path());
  ASSERT_TRUE(first.WaitUntilPlaying());

  auto second = testsupport::RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "1", "--data-dir", data.path()});
  EXPECT_EQ(second.exitCode, 2) << second.output;
  EXPECT_EQ(second.output, "towncat: the data folder " + data.path() + " is in use by another towncat\n");

  first.Signal(SIGTERM);
  ASSERT_EQ(first.WaitForExit(60s), 0);
  auto third = testsupport::RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "0.1", "--data-dir", data.path()});
  EXPECT_EQ(third.exitCode, 0) << "the folder is free once the first game has gone: " << third.output;
}

}  // namespace
