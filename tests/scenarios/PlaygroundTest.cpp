// The cat played in the Playground through scripted keys and taps on the on-screen buttons:
// turn, walk, jump onto the crate, then crouch, aim at the dummy and leap at it.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"
#include "support/Process.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempFolder;

// Turn right a quarter (to face the crate and the dummy along +x), walk to the crate,
// jump onto it, and walk on past its far edge.
constexpr const char* kOntoTheCrate =
    "0.2 key down D\n1.2 key up D\n"
    "1.3 key down W\n1.9 tap Canvas/Controls/Jump\n2.4 key up W\n";
constexpr const char* kOnAndOff = "3.2 key down W\n4.0 key up W\n";

struct PlayCase {
  const char* name;
  std::string script;
  const char* seconds;
  glm::vec3 endsAt;
  float within;
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class Playground : public testing::TestWithParam<PlayCase> {};

TEST_P(Playground, TheCatEndsWhereItWasPlayedTo) {
  const PlayCase& c = GetParam();
  TempFolder data;
  const std::string script = data / "input.txt";
  const std::string report = data / "report.json";
  std::ofstream(script) << c.script;
  auto run = RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", c.seconds, "--scene", "Playground", "--data-dir",
                                      data.path(), "--input", script, "--report", report});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto json = scenario::ReadReport(report);
  ASSERT_TRUE(json.contains("player")) << json.dump();
  const auto& p = json["player"]["position"];
  const glm::vec3 at(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  EXPECT_LT(glm::distance(at, c.endsAt), c.within) << "ended at (" << at.x << ", " << at.y << ", " << at.z << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Playground,
    testing::Values(PlayCase{"OntoTheCrate", kOntoTheCrate, "4", {3.0f, 1.2f, 0}, 0.3f},
                    PlayCase{"AttackStandingDoesNotLeap",
                             std::string(kOntoTheCrate) + kOnAndOff + "4.5 tap Canvas/Controls/Attack\n",
                             "6",
                             {6.2f, 0, 0},
                             0.3f},
                    // The dummy stands at x = 10; the leap ends once the cat is within reach (1).
                    PlayCase{"CrouchAimAndLeap",
                             std::string(kOntoTheCrate) + kOnAndOff +
                                 "4.2 tap Canvas/Controls/Crouch\n4.5 tap Canvas/Controls/Attack\n",
                             "6",
                             {9.0f, 0, 0},
                             0.35f},
                    // The yard's fence stops a cat that walks straight on (it used to fall for ever).
                    PlayCase{"StopsAtTheFence", "0.2 key down W\n9 key up W\n", "10", {0, 0, 19.2f}, 0.3f}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
