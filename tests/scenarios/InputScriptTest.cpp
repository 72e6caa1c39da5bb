// `towncat --input FILE`: scripted input in a headless run, and how a bad script stops it.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "support/Process.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempFolder;

struct ScriptCase {
  const char* name;
  const char* script;
  int exitCode;
  const char* mentions;  // in the last line printed; empty for a clean run
};
// GoogleTest finds this by name and prints the case's name in failures instead of its raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class InputScriptRun : public testing::TestWithParam<ScriptCase> {};

TEST_P(InputScriptRun, EndsAsTheScriptDeserves) {
  TempFolder data;
  const std::string script = data / "input.txt";
  std::ofstream(script) << GetParam().script;
  // The run lasts 1 s, so every time in the scripts below, 0.7 at the latest, falls within it.
  auto run = RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "1", "--data-dir", data.path(), "--input", script});
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
  const std::string mentions = GetParam().mentions;
  if (!mentions.empty()) {
    // The path and the mention are searched for as one text, "input.txt:3:" at its end, so a 3
    // elsewhere in the output does not count.
    EXPECT_NE(run.output.find(script + mentions), std::string::npos) << run.output;
  }
}

// Line numbers count from 1 and include blank lines: in MalformedLine the empty second line makes
// the bad one ":3:".
INSTANTIATE_TEST_SUITE_P(
    Scripts, InputScriptRun,
    testing::Values(
        ScriptCase{"KeysButtonsAndAxes",
                   "# walk, jump, turn\n0.1 key down W\n0.5 key up W\n0.6 button tap Jump\n0.7 axis Horizontal 0.5\n",
                   0, ""},
        ScriptCase{"MalformedLine", "0.1 key down W\n\n0.2 key sideways W\n", 2, ":3:"},
        ScriptCase{"UnknownKey", "0.1 key down Banana\n", 2, ":1:"},
        ScriptCase{"TapOnNothing", "0.1 key down W\n0.2 tap Nowhere/Button\n", 2, ":2:"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
