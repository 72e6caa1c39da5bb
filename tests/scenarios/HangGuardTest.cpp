// A run given a hang limit (as every scenario run is) whose game time stops moving stops
// by itself, saying where it had got to, instead of holding the suite for the test
// runner's minutes.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/Process.h"

namespace {

// A window run whose input script opens the pause menu: frames go on, game time stands
// still, as in a game loop that has stopped its clock. The limit leaves room for the
// start-up of a sanitizer build on a busy machine.
TEST(HangGuard, ARunWhoseGameTimeStandsStillStopsAndSaysTheSceneAndTheGameTime) {
  const std::string xvfb = testsupport::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  testsupport::TempFolder data;
  std::ofstream(data / "input.txt") << "0.5 key tap Escape\n";
  std::vector<std::string> args = testsupport::VirtualDisplayArgs();
  args.insert(args.end(), {TOWNCAT_EXE, "--seconds", "1000", "--hang-limit", "10", "--size", "320x180", "--data-dir",
                           data.path(), "--input", data / "input.txt"});
  const auto run = testsupport::RunProcess(xvfb, args, {}, 120);
  EXPECT_FALSE(run.killed) << run.output;
  EXPECT_EQ(run.exitCode, 124) << run.output;
  std::smatch where;
  ASSERT_TRUE(std::regex_search(
      run.output, where,
      std::regex("stopped after 10 s of wall clock without game time passing: stuck in scene 'Game' at game time "
                 "([0-9.]+) s")))
      << run.output;
  EXPECT_NEAR(std::stod(where[1]), 0.5, 0.1) << "where the menu stopped the clock";
}

}  // namespace
