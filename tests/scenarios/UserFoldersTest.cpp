// A run without --data-dir keeps each kind of file in its XDG folder, moves an older
// game's files there once, and holds every one of its folders to the data folder's rules.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "engine/platform/DataFolderLock.h"
#include "support/AssetFolder.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFileText;
using testsupport::RunProcess;
using testsupport::TempFolder;

// A home of its own, with the four base folders named and nothing pointing elsewhere.
class XdgHome {
 public:
  std::string Folder(const std::string& kind) const { return home_ / (kind + "/towncat"); }
  // With the assets in `assets` when given (by default the game's own).
  ProcessResult Run(const std::string& assets = TOWNCAT_ASSETS_DIR) const {
    return RunProcess("/usr/bin/timeout", {"120", TOWNCAT_EXE, "--headless", "--seconds", "0.5", "--assets", assets},
                      {{"HOME", home_.path()},
                       {"TOWNCAT_DATA_DIR", ""},
                       {"XDG_DATA_HOME", home_ / "data"},
                       {"XDG_CONFIG_HOME", home_ / "config"},
                       {"XDG_CACHE_HOME", home_ / "cache"},
                       {"XDG_STATE_HOME", home_ / "state"}});
  }

 private:
  TempFolder home_;
};

TEST(UserFolders, EachKindOfFileGoesToItsFolderAndOldOnesMoveThereOnce) {
  XdgHome home;
  fs::create_directories(home.Folder("data"));
  fs::permissions(home.Folder("data"), fs::perms::owner_all);
  std::ofstream(home.Folder("data") + "/settings.json") << "{\"Volume\": 0.25}\n";
  std::ofstream(home.Folder("data") + "/towncat.log") << "a line of the older game\n";

  TempFolder assets;
  testsupport::AssetsWithoutShippedMeshes(assets);  // so that the town's mesh is cached
  const auto run = home.Run(assets.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::is_regular_file(home.Folder("data") + "/Data.ws"));
  EXPECT_FALSE(fs::exists(home.Folder("data") + "/settings.json"));
  EXPECT_FALSE(fs::exists(home.Folder("data") + "/towncat.log"));
  EXPECT_NE(ReadFileText(home.Folder("config") + "/settings.json").find("\"Volume\": 0.25"), std::string::npos);
  const std::string log = ReadFileText(home.Folder("state") + "/towncat.log");
  EXPECT_NE(log.find("a line of the older game"), std::string::npos) << log;
  EXPECT_NE(log.find("moved " + home.Folder("data") + "/settings.json to " + home.Folder("config")), std::string::npos)
      << log;
  EXPECT_TRUE(fs::is_regular_file(home.Folder("cache") + "/navmesh-Game.cache"));
  for (const char* kind : {"data", "config", "cache", "state"})
    EXPECT_EQ(fs::status(home.Folder(kind)).permissions(), fs::perms::owner_all) << kind;

  const auto again = home.Run();
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.output.find("moved "), std::string::npos) << "moved once: " << again.output;
}

class SharedUserFolder : public testing::TestWithParam<const char*> {};

// Whoever else can write to the folder of the settings, the cache or the log could put a
// link or a FIFO under one of their names, as in the data folder.
TEST_P(SharedUserFolder, IsRefusedInOneLine) {
  XdgHome home;
  const std::string folder = home.Folder(GetParam());
  fs::create_directories(folder);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  const auto run = home.Run();
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(run.output, "towncat: cannot use the " + std::string(GetParam()) + " folder " + folder +
                            ": others may write to it (mode 0777); make it "
                            "yours alone (chmod go-w " +
                            folder + ") or choose another with --data-dir\n");
  EXPECT_FALSE(fs::exists(home.Folder("data") + "/Data.ws")) << "no game ran";
}

// Two games with data folders of their own but one settings folder would undo each
// other's settings: the second stops.
TEST(UserFolders, AFolderAnotherGameHoldsStopsTheRun) {
  XdgHome home;
  fs::create_directories(home.Folder("config"));
  fs::permissions(home.Folder("config"), fs::perms::owner_all);
  const engine::DataFolderLock otherGame(home.Folder("config"), "config");
  const auto run = home.Run();
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(run.output, "towncat: the config folder " + home.Folder("config") + " is in use by another towncat\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SharedUserFolder, testing::Values("config", "cache", "state"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
