// The towncat executable, headless, from a fresh data folder on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavCodec.h"
#include "game/save/UserDataService.h"
#include "scenarios/GameRun.h"
#include "support/FileBytes.h"
#include "support/Process.h"
#include "support/TestDataFolder.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempFolder;

// Counts matches that may overlap, since each search resumes one character after the last hit:
// "aa" is found twice in "aaa". The text sought must not be empty, or every position would count.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Startup, FirstRunCreatesDefaultSaveAndSecondRunLoadsIt) {
  TempFolder data;
  const std::vector<std::string> args = {"--headless", "--seconds",    "1", "--data-dir", data.path(),
                                         "--report",   data / "r.json"};
  auto first = RunProcess(TOWNCAT_EXE, args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // The console says it in words; the log file keeps its terse lines (below).
  EXPECT_EQ(Count(first.output, "No saved progress in " + data.path() + "/Data.ws: a new game starts"), 1)
      << first.output;
  EXPECT_EQ(Count(first.output, "OnInitializeFail"), 0);
  // This must be an ASSERT: file_size on the next line throws if the file is missing.
  ASSERT_TRUE(std::filesystem::exists(data / "Data.ws"));
  EXPECT_GT(std::filesystem::file_size(data / "Data.ws"), 0u) << "the record is saved at exit";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
    EXPECT_EQ(entry.path().filename().string().find("navmesh"), std::string::npos)
        << entry.path() << ": the town's shipped mesh is loaded, none is built or cached";

  const auto report = scenario::ReadReport(data / "r.json");
  EXPECT_EQ(report["scene"], "Game");
  // Sixty frames in one game second make a step of 1/60 s, about 0.0167. The tolerance of 0.001 on
  // gameTime is far below that, so one step too many or too few fails. The frameMs values are
  // measured and differ between machines, so only their type is checked.
  EXPECT_EQ(report["frames"], 60);
  EXPECT_NEAR(report["gameTime"].get<double>(), 1.0, 1e-3);
  for (const char* key : {"p50", "p99", "max"}) EXPECT_TRUE(report["frameMs"][key].is_number()) << key;
  const auto& record = report["record"];
  EXPECT_EQ(record["CurrentFoodAmount"], 100);
  EXPECT_EQ(record["CurrentWaterAmount"], 100);
  EXPECT_EQ(record["CurrentSleepAmount"], 100);
  EXPECT_EQ(record["UnlockedSkins"], nlohmann::json::array());
  EXPECT_EQ(record["CurrentSkin"], 0);
  EXPECT_EQ(record["MoneyAmount"], 50);
  EXPECT_EQ(record["CurrentQuest"], 0);
  EXPECT_EQ(record["Tutorial"], 0);

  auto second = RunProcess(TOWNCAT_EXE, args);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(Count(second.output, "Saved progress loaded from " + data.path() + "/Data.ws"), 1) << second.output;
  EXPECT_EQ(Count(second.output, "Not fail"), 0);
  EXPECT_EQ(Count(second.output, "new game"), 0);

  const std::string logText = testsupport::ReadFileText(data / "towncat.log");
  // One line belongs to each run: the failed load to the first, the successful one to the second.
  // A log emptied at startup would have lost the first, and a second failed load would make the
  // count 2.
  EXPECT_EQ(Count(logText, "OnInitializeFail"), 1) << "the engine log keeps both runs";
  EXPECT_EQ(Count(logText, "Not fail"), 1);
}

// A run asked to start in a scene still loads the save first, and saves back what it loaded.
class SceneFlag : public testing::TestWithParam<const char*> {};

TEST_P(SceneFlag, LoadsTheSaveAndKeepsIt) {
  // The test data folder is shared by the cases, so what an earlier one saved has to go first.
  testsupport::ClearTestDataFolder();
  {
    // The save is written in this process by the game's own service, in a block of its own so that
    // the service is gone before the executable opens the folder. The values 1234 and 2 differ
    // from a new game's 50 and 0, so a default record cannot pass for the loaded one.
    UserDataService saved;
    saved.Initialize([] {});
    saved.record.MoneyAmount = 1234;
    saved.record.CurrentQuest = 2;
    saved.SaveProgress();
  }
  const std::string folder = testsupport::TestDataFolder();
  auto run = RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "1", "--scene", GetParam(), "--data-dir", folder,
                                      "--report", folder + "/r.json"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto report = scenario::ReadReport(folder + "/r.json");
  EXPECT_EQ(report["scene"], GetParam());
  EXPECT_EQ(report["record"]["MoneyAmount"], 1234);
  EXPECT_EQ(report["record"]["CurrentQuest"], 2);
  // A second service reads the file afresh after the game has exited. The report alone would show
  // only what the game held in memory.
  UserDataService nextRun;
  nextRun.Initialize([] {});
  EXPECT_EQ(nextRun.record.MoneyAmount, 1234) << "the save on disk is the player's, not a default record";
}

// The scene names double as test names, for which gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneFlag, testing::Values("Game", "Playground"),
                         [](const auto& p) { return std::string(p.param); });

// A copy of the game's assets with one scene file replaced.
class BrokenAssets {
 public:
  // The order matters: the full copy comes first, then the one scene is overwritten, as opening
  // the stream truncates the copied file. The other assets stay intact, so an error can come only
  // from the replaced scene.
  BrokenAssets(const std::string& scene, const std::string& text) {
    std::filesystem::copy(TOWNCAT_ASSETS_DIR, folder_.path(), std::filesystem::copy_options::recursive);
    std::ofstream(folder_ / ("scenes/" + scene + ".scene.json")) << text;
  }
  // The path is good only while this object lives, so keep the object until the game has exited.
  const std::string& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};

struct BadDataCase {
  const char* name;
  const char* gameScene;
  // Fragments that must all appear in the last line of output, in any order.
  std::vector<std::string> mentions;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of its type.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const BadDataCase& c, std::ostream* os) { *os << c.name; }

class BadData : public testing::TestWithParam<BadDataCase> {};

TEST_P(BadData, StopsWithOneLineAndStatusTwo) {
  BrokenAssets assets("Game", GetParam().gameScene);
  TempFolder data;
  auto run =
      RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "1", "--data-dir", data.path(), "--assets", assets.path()});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  // Takes the last line whatever was logged before it. Trailing newlines go first, or the last
  // line would come out empty: "a\nb\n" becomes "a\nb" and then "b". With a single line,
  // find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole text.
  std::string last = run.output;
  while (!last.empty() && last.back() == '\n') last.pop_back();
  last = last.substr(last.find_last_of('\n') + 1);
  EXPECT_NE(last.find("Game.scene.json"), std::string::npos) << run.output;
  for (const auto& part : GetParam().mentions) EXPECT_NE(last.find(part), std::string::npos) << run.output;
}

// The cases fail at different depths: the JSON itself, a component's type, a field's type, a
// field's value and a required list left out. The path "../scenes/Shop" leads back to a scene that
// exists, so its refusal has to come from the check of the name and not from a file that is not
// found.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BadData,
    testing::Values(
        BadDataCase{"SyntaxError", R"({"objects": [)", {"syntax error"}},
        BadDataCase{"UnknownComponent",
                    R"({"objects": [{"name": "Ground", "components": [{"type": "Nope"}]}]})",
                    {"object 'Ground'", "Nope"}},
        BadDataCase{"WrongFieldType",
                    R"({"objects": [{"name": "Menu", "components": [{"type": "LoadScene", "scene": 3}]}]})",
                    {"object 'Menu'", "field 'LoadScene.scene'", "expected a string"}},
        // A scene is named by a name among the asset folder's scenes, never by a path.
        BadDataCase{
            "SceneNameWithAPath",
            R"({"objects": [{"name": "Menu", "components": [{"type": "LoadScene", "scene": "../scenes/Shop"}]}]})",
            {"object 'Menu'", "field 'LoadScene.scene'",
             "no scene '../scenes/Shop' (the scenes are Bootstrap, Game, Playground, Shop)"}},
        BadDataCase{
            "ShopWithoutSkins",
            R"({"objects": [{"name": "Shop", "components": [{"type": "SkinSelectionManagerInstaller"}, {"type": "SkinSelectionManager"}]}]})",
            {"object 'Shop'", "field 'SkinSelectionManager.skins'", "at least 1 entry"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Headless, the sound is mixed at the clips' own rate, which a recording does not keep to.
TEST(Startup, ARecordedRunKeepsTheOutputsFullRateAndLength) {
  TempFolder data;
  auto run = RunProcess(
      TOWNCAT_EXE, {"--headless", "--seconds", "1", "--data-dir", data.path(), "--record-sound", data / "sound.wav"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const engine::PcmSound sound = engine::WavCodec::Decode(testsupport::ReadFileBytes(data / "sound.wav"), "sound.wav");
  EXPECT_EQ(sound.sampleRate, engine::AudioDevice::kSilentRate);
  EXPECT_EQ(sound.channels, 2);
  // Stereo samples are interleaved, so half their number is the length in sample frames. The
  // tolerance is one game frame's worth of sound, a sixtieth of the rate, and 1 for rounding: at a
  // rate of 48000 that would be 801.
  EXPECT_NEAR(static_cast<double>(sound.samples.size()) / 2, engine::AudioDevice::kSilentRate,
              engine::AudioDevice::kSilentRate / 60.0 + 1)
      << "a second of it, but for a frame at most";
  // The length alone would also be right for a silent file, so at least one sample must differ
  // from zero.
  EXPECT_TRUE(std::any_of(sound.samples.begin(), sound.samples.end(), [](std::int16_t x) { return x != 0; }))
      << "the town is heard";
}

TEST(Startup, BadArgumentsStopWithStatusTwo) {
  TempFolder data;
  // An empty value would quietly stand for the default (here: this folder).
  const std::map<std::string, std::string> fallback = {{"TOWNCAT_DATA_DIR", data.path()}};
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--headless", "--seconds", "soon"},
                                             {"--headless", "--frobnicate"},
                                             {"--headless", "--seed"},
                                             {"--headless", "--seed", "1.5"},
                                             {"--headless", "--size", "640.5x360"},
                                             {"--headless", "--screenshot", "x.bmp"},
                                             {"--headless", "--seconds", "0.1", "--data-dir", ""},
                                             {"--headless", "--seconds", "0.1", "--assets", ""},
                                             {"--headless", "--seconds", "0.1", "--report", ""},
                                             {"--headless", "--seconds", "0.1", "--scene", ""},
                                             {"--headless", "--seconds", "0.1", "--input", ""},
                                             {"--headless", "--seconds", "0.1", "--screenshot", ""},
                                             {"--headless", "--seconds", ""}}) {
    // The fallback folder reaches the game through the environment. If an empty --data-dir were
    // taken as not given, the game would run and leave its Data.ws there, which the check after
    // the loop would find. It also keeps the cases that name no folder away from the user's own
    // data.
    auto run = RunProcess(TOWNCAT_EXE, args, fallback);
    std::string shown;
    // The quotes make an empty argument visible in the failure message, as ''.
    for (const auto& a : args) shown += " '" + a + "'";
    EXPECT_EQ(run.exitCode, 2) << shown << ": " << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(data / "Data.ws")) << "no game ran";
}

struct SceneFlagCase {
  const char* name;
  // Empty selects the scene outside the assets, whose path is known only at run time, while these
  // cases are built when the tests are registered.
  std::string scene;
  // Empty when the name is too long to be quoted whole; the test then expects its first 64
  // characters and three dots.
  std::string shown;  // as the error line quotes it
};
void PrintTo(const SceneFlagCase& c, std::ostream* os) { *os << c.name; }

class UnknownSceneFlag : public testing::TestWithParam<SceneFlagCase> {};

// A scene outside the asset folder, where a name could otherwise reach.
class OutsideScene {
 public:
  // Copies a valid scene under the extension that scenes have, so it could really be loaded if a
  // name were followed as a path. A refusal then cannot be put down to a missing or broken file.
  OutsideScene() {
    std::filesystem::copy_file(std::string(TOWNCAT_ASSETS_DIR) + "/scenes/Playground.scene.json",
                               folder_ / "x.scene.json");
  }
  static const OutsideScene& Get() {
    // Built on first use and kept until the program ends, so only the case that needs the folder
    // creates it.
    static const OutsideScene scene;
    return scene;
  }
  // The scene's name as a path from the asset folder's scenes.
  std::string Name() const {
    // Forty steps up are meant to be more than the depth of the scenes folder; the surplus does no
    // harm, since the parent of the root is the root. substr(1) drops the leading slash of the
    // absolute folder, so /tmp/a gives forty "../" followed by tmp/a/x. The extension is left off,
    // as in any scene name.
    std::string up;
    for (int i = 0; i < 40; ++i) up += "../";
    return up + folder_.path().substr(1) + "/x";
  }

 private:
  TempFolder folder_;
};

TEST_P(UnknownSceneFlag, StopsNamingTheScenesThereAre) {
  const SceneFlagCase& c = GetParam();
  TempFolder data;
  const std::string scene = c.scene.empty() ? OutsideScene::Get().Name() : c.scene;
  auto run = RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "0.1", "--scene", scene, "--data-dir", data.path()});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  // The forty steps up alone take 120 characters, so the cut at 64 falls among them. The expected
  // text is therefore the same wherever the temporary folder lies.
  const std::string shown = c.shown.empty() ? "'" + scene.substr(0, 64) + "...'" : c.shown;
  // The whole output is compared, so any further line, such as one from a game that had begun to
  // start, fails the test.
  EXPECT_EQ(run.output,
            "towncat: --scene: no scene " + shown + " (the scenes are Bootstrap, Game, Playground, Shop)\n");
  EXPECT_FALSE(std::filesystem::exists(data / "Data.ws")) << "no game ran";
}

// Besides a plain unknown name, these try a path back to a real scene and a real file name with
// its extension; neither is a scene's name. The control bytes must come out as visible escapes:
// printed raw, this sequence would change the title of a terminal.
INSTANTIATE_TEST_SUITE_P(Names, UnknownSceneFlag,
                         testing::Values(SceneFlagCase{"Missing", "Nowhere", "'Nowhere'"},
                                         SceneFlagCase{"OutsideTheAssets", "", ""},
                                         SceneFlagCase{"PathBackInside", "../scenes/Shop", "'../scenes/Shop'"},
                                         SceneFlagCase{"FileName", "Shop.scene.json", "'Shop.scene.json'"},
                                         SceneFlagCase{"ControlBytes", "\x1b]0;x\x07", "'\\x1b]0;x\\x07'"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct NoDisplayCase {
  const char* name;
  // Variables set for the game's process; an empty value stands for no display of that kind.
  std::map<std::string, std::string> environment;
};
void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }

class WithoutDisplay : public testing::TestWithParam<NoDisplayCase> {};

// A window nobody can see is not run: SDL would otherwise fall back to drawing off-screen.
TEST_P(WithoutDisplay, StopsInOneLineTellingHowToRunHeadless) {
  TempFolder data;
  // If the game opened a window or hung after all, timeout would end it after 20 seconds with
  // status 124, which fails the check for 2. Otherwise timeout passes on the game's own status.
  auto run = RunProcess("/usr/bin/timeout", {"20", TOWNCAT_EXE, "--seconds", "1", "--data-dir", data.path()},
                        GetParam().environment);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(Count(run.output, "\n"), 1) << run.output;
  EXPECT_NE(run.output.find("run without a window: towncat --headless"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(data / "Data.ws")) << "no game ran";
}

// In the second case an X display is named but is expected to have no server. Wayland is blanked
// there too, or the game could open its window on the desktop of whoever runs the tests.
INSTANTIATE_TEST_SUITE_P(Displays, WithoutDisplay,
                         testing::Values(NoDisplayCase{"NoneNamed", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}},
                                         NoDisplayCase{"CannotBeOpened",
                                                       {{"DISPLAY", ":999"}, {"WAYLAND_DISPLAY", ""}}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CommandLine, VersionIsTheBuildsOwn) {
  auto run = RunProcess(TOWNCAT_EXE, {"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // The literals are joined by the compiler, so TOWNCAT_VERSION has to be defined as a quoted
  // string.
  EXPECT_EQ(run.output, "towncat " TOWNCAT_VERSION "\n");
}

// Every flag of the synopsis has a line of its own saying what it does.
TEST(CommandLine, HelpExplainsEveryFlag) {
  auto run = RunProcess(TOWNCAT_EXE, {"--help"});
  EXPECT_EQ(run.exitCode, 0);
  // The synopsis is everything before the first indented line that starts with a flag; the
  // explanations follow it.
  const std::string synopsis = run.output.substr(0, run.output.find("\n  --"));
  int flags = 0;
  for (auto at = synopsis.find("[--"); at != std::string::npos; at = synopsis.find("[--", at + 1), ++flags) {
    // Cuts the flag out from after the bracket up to a space or the closing bracket: "[--seed N]"
    // gives "--seed". The space added in the search below keeps a longer flag with the same
    // beginning from counting as this one's line.
    const std::string flag = synopsis.substr(at + 1, synopsis.find_first_of(" ]", at) - at - 1);
    EXPECT_NE(run.output.find("\n  " + flag + " "), std::string::npos) << flag << " has no line in:\n" << run.output;
  }
  // Without this, a help text in which the loop finds no flag would pass with nothing checked.
  EXPECT_GT(flags, 1) << "the synopsis lists the flags: " << run.output;
}

// scripts/play in a copy of the tree whose build step does nothing and whose game is the
// one under test, run from another folder: relative paths are the caller's.
TEST(Startup, PlayScriptTakesRelativePathsFromTheCallersFolder) {
  TempFolder tree;
  TempFolder caller;
  std::filesystem::create_directories(tree / "scripts");
  std::filesystem::create_directories(tree / "build/app");
  std::filesystem::copy_file(TOWNCAT_SOURCE_DIR "/scripts/play", tree / "scripts/play");
  std::ofstream(tree / "scripts/build") << "#!/bin/sh\n";
  std::filesystem::permissions(tree / "scripts/build", std::filesystem::perms::owner_all);
  std::filesystem::create_symlink(TOWNCAT_EXE, tree / "build/app/towncat");
  // The shell changes folder for the script alone, not for the test process. exec makes the
  // script's exit status the one reported, and the quotes keep paths with spaces in one piece.
  const std::string command = "cd '" + caller.path() + "' && exec '" + (tree / "scripts/play") +
                              "' --headless --seconds 0.1 --data-dir data --report r.json";
  auto run = RunProcess("/bin/sh", {"-c", command});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(caller / "r.json")) << run.output;
  EXPECT_TRUE(std::filesystem::exists(caller / "data/Data.ws"));
  EXPECT_FALSE(std::filesystem::exists(tree / "r.json")) << "not in the tree the script lives in";
}

// Escape in an input script opens the pause menu as in a window; headless, nothing can
// close it again, so the run ends there (saving as usual) rather than hanging.
TEST(Startup, ScriptedEscapeOpensThePauseMenu) {
  TempFolder data;
  std::ofstream(data / "input.txt") << "1 key tap Escape\n";
  auto run = RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "5", "--data-dir", data.path(), "--input",
                                      data / "input.txt", "--report", data / "r.json"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("opened the pause menu"), std::string::npos) << run.output;
  const auto report = scenario::ReadReport(data / "r.json");
  // The key comes at second 1 of 5, so an unpaused run would report about 5. The limit of 1.1
  // leaves six frames of 1/60 s for the menu to open.
  EXPECT_LT(report["gameTime"].get<double>(), 1.1) << "game time stands still under the menu";
  EXPECT_TRUE(std::filesystem::exists(data / "Data.ws"));
}

}  // namespace
