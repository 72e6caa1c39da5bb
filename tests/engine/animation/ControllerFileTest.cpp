/*
 * Checks how animator controllers are read from JSON, both as bare text and as an asset named by a
 * scene file. The table of bad inputs goes through a single parameterised test, which parses each
 * text under a made-up file name and compares the start of the error with the expected one. Two
 * plain tests then go to disk: one asks for a path that does not exist, the other writes a
 * controller and a scene to a temporary folder and loads the scene. Hook names and component types
 * are looked up in registries, so both have to be registered before anything is parsed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateHook.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "support/Process.h"

namespace engine {
namespace {

// Adds no behaviour, because the parser tests only need a hook type that can be registered under a
// name.
struct Pounce : StateHook {};

struct BadFile {
  // GoogleTest finds this by argument-dependent lookup and prints the short label for a failing
  // case instead of the struct's raw bytes.
  friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.what; }
  const char* what;
  const char* json;
  const char* message;  // how the error starts, after "animation/Bad.json: "
};

class BadControllerTest : public testing::TestWithParam<BadFile> {
 protected:
  // Runs before each case, so registering the same name again has to be harmless. With "Pounce"
  // known, the list ["Pounce", "Leap"] gets past its first entry and the error names 'Leap'.
  void SetUp() override { StateHookRegistry::Register<Pounce>("Pounce"); }
};

TEST_P(BadControllerTest, NamesTheFileAndThePartAtFault) {
  const BadFile& c = GetParam();
  try {
    AnimatorController::Parse(c.json, "animation/Bad.json");
    // Reached only if Parse returned normally. An exception of another type is not caught below
    // and fails the case as well.
    FAIL() << "accepted " << c.what;
  } catch (const SceneDataError& e) {
    // Only the start is compared, which leaves the rest of the message free: the syntax case stops
    // at "syntax error: " and does not pin the parser's own detail. A message shorter than
    // expected makes substr return all of it, so the comparison fails without throwing.
    const std::string expected = std::string("animation/Bad.json: ") + c.message;
    EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << c.what << ": " << e.what();
  }
}

// Messages count transitions and conditions from 1, so the second entry of the list is "transition
// 2". The hook limit is tested just past its edge, with 17 names against 16 allowed. Some inputs
// have two faults and so fix the order of checks: the "double" parameter comes with an empty state
// list, yet the parameter must be the one reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerTest,
    testing::Values(
        BadFile{"syntax", R"({"states": [)", "syntax error: "},
        BadFile{"no states", R"({"states": []})", "a controller needs states"},
        BadFile{"unknown hook", R"({"states": [{"name": "Jump", "length": 1, "hooks": ["Pounce", "Leap"]}]})",
                "state 'Jump': field 'hooks': hook 'Leap' is not a registered state hook"},
        BadFile{"hooks not a list", R"({"states": [{"name": "Jump", "length": 1, "hooks": "Pounce"}]})",
                "state 'Jump': field 'hooks': expected an array, got a string"},
        BadFile{"too many hooks",
                R"({"states": [{"name": "Jump", "length": 1,
                                "hooks": ["Pounce", "Pounce", "Pounce", "Pounce", "Pounce", "Pounce",
                                          "Pounce", "Pounce", "Pounce", "Pounce", "Pounce", "Pounce",
                                          "Pounce", "Pounce", "Pounce", "Pounce", "Pounce"]}]})",
                "state 'Jump': field 'hooks': more than 16 hooks"},
        BadFile{"typo in a state", R"({"states": [{"name": "Idle", "lenght": 1}]})",
                "state 'Idle': field 'lenght': unknown key"},
        BadFile{"zero length", R"({"states": [{"name": "Idle", "length": 0}]})",
                "state 'Idle': field 'length': must be more than 0"},
        BadFile{"state twice", R"({"states": [{"name": "Idle", "length": 1}, {"name": "Idle", "length": 1}]})",
                "state 'Idle': declared twice"},
        BadFile{"unknown default", R"({"defaultState": "Sit", "states": [{"name": "Idle", "length": 1}]})",
                "field 'defaultState': no state 'Sit'"},
        BadFile{"parameter type", R"({"parameters": [{"name": "Speed", "type": "double"}], "states": []})",
                "parameter 'Speed': field 'type': unknown parameter type 'double'"},
        BadFile{"trigger default", R"({"parameters": [{"name": "Jump", "type": "trigger", "default": true}]})",
                "parameter 'Jump': field 'default': a trigger has no default; it starts unset"},
        BadFile{"unknown target",
                R"({"states": [{"name": "Idle", "length": 1}],
                    "transitions": [{"from": "Idle", "to": "Run", "exitTime": 1}]})",
                "transition 1 (Idle -> Run): field 'to': no state 'Run'"},
        BadFile{"undeclared parameter",
                R"({"states": [{"name": "Idle", "length": 1}, {"name": "Walk", "length": 1}],
                    "transitions": [{"from": "Idle", "to": "Walk", "exitTime": 1},
                                    {"from": "Idle", "to": "Walk",
                                     "conditions": [{"parameter": "Sped", "less": 1}]}]})",
                "transition 2 (Idle -> Walk): condition 1: parameter 'Sped' is not declared"},
        BadFile{"float compared for equality",
                R"({"parameters": [{"name": "Speed", "type": "float"}], "states": [{"name": "Idle", "length": 1}],
                    "transitions": [{"from": "AnyState", "to": "Idle",
                                     "conditions": [{"parameter": "Speed", "equals": 1}]}]})",
                "transition 1 (AnyState -> Idle): condition 1: float 'Speed' needs \"greater\" or \"less\""},
        BadFile{"two comparisons",
                R"({"parameters": [{"name": "Lives", "type": "int"}], "states": [{"name": "Idle", "length": 1}],
                    "transitions": [{"from": "AnyState", "to": "Idle",
                                     "conditions": [{"parameter": "Lives", "less": 1, "greater": 0}]}]})",
                "transition 1 (AnyState -> Idle): condition 1: give one comparison, not \"greater\" and \"less\""},
        BadFile{"nothing to wait for",
                R"({"states": [{"name": "Idle", "length": 1}], "transitions": [{"from": "Idle", "to": "Idle"}]})",
                "transition 1 (Idle -> Idle): needs a condition or an exit time"}));

// A file that cannot be opened has to raise the same exception type as bad content, so callers
// need a single catch for both.
TEST(ControllerFile, MissingFileIsADataError) {
  EXPECT_THROW(AnimatorController::LoadAsset("/nonexistent/animation/Cat.json"), SceneDataError);
}

TEST(ControllerFile, SceneFieldLoadsTheControllerAsset) {
  // The scene names its component by the string "Animator", which can be resolved only after this
  // call, so it comes before LoadSceneFile.
  RegisterAnimationTypes();
  const testsupport::TempFolder folder;
  const std::filesystem::path root = folder.path();
  std::filesystem::create_directories(root / "animation");
  // The stream is a temporary, destroyed at the semicolon, so the text is flushed and the file
  // closed before the loader opens it. The folder must exist by then, as ofstream creates none.
  std::ofstream(root / "animation/Cat.json") << R"({
    "parameters": [{"name": "Speed", "type": "float", "default": 0.5}],
    "states": [{"name": "Idle", "length": 1, "loop": true}]})";
  std::ofstream(root / "Scene.json") << R"({"objects": [{"name": "Cat", "components": [
    {"type": "Animator", "controller": {"asset": "animation/Cat.json"}, "speed": 2, "applyRootMotion": true}]}]})";

  // The asset path in the scene is relative to this root, so "animation/Cat.json" resolves to the
  // file written above and file() reports the joined path.
  Assets assets(root.string());
  auto built = LoadSceneFile(assets, (root / "Scene.json").string());
  auto* animator = built.roots.at(0)->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->controller, nullptr);
  EXPECT_EQ(animator->controller->file(), (root / "animation/Cat.json").string());
  EXPECT_FLOAT_EQ(animator->speed, 2);
  EXPECT_TRUE(animator->applyRootMotion);
  // "Speed" is the controller's parameter with its default of 0.5, separate from the component's
  // own speed field, which the scene sets to 2.
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
  // The controller gives no defaultState, so the only state, Idle, is the one entered.
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

}  // namespace
}  // namespace engine
