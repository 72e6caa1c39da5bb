// The folders of a run by kind, from the environment, and the one-time move of the files
// older games kept in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "engine/platform/FolderMove.h"
#include "engine/platform/UserFolders.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using engine::UserFolders;
using testsupport::ReadFileText;
using testsupport::TempFolder;

// One row of the table: the variables that are set and the four folders they should give. A name
// missing from the map counts as unset, which is not the same input as a name mapped to an empty
// string.
struct FoldersCase {
  const char* name;
  std::map<std::string, std::string> environment;
  UserFolders expected;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// bytes of the struct.
void PrintTo(const FoldersCase& c, std::ostream* os) { *os << c.name; }

class FoldersFromEnvironment : public testing::TestWithParam<FoldersCase> {};

TEST_P(FoldersFromEnvironment, FollowTheBaseDirectories) {
  const FoldersCase& c = GetParam();
  // The lookup is passed in, so the process's real environment plays no part. It answers as getenv
  // does, with null for an unset variable; the pointers stay valid because they point into the
  // parameter's own map.
  const UserFolders folders = UserFolders::FromEnvironment([&](const char* name) -> const char* {
    const auto it = c.environment.find(name);
    return it == c.environment.end() ? nullptr : it->second.c_str();
  });
  EXPECT_EQ(folders.data, c.expected.data);
  EXPECT_EQ(folders.config, c.expected.config);
  EXPECT_EQ(folders.cache, c.expected.cache);
  EXPECT_EQ(folders.state, c.expected.state);
}

const std::map<std::string, std::string> kAllSet = {{"HOME", "/home/cat"},
                                                    {"XDG_DATA_HOME", "/x/data"},
                                                    {"XDG_CONFIG_HOME", "/x/config"},
                                                    {"XDG_CACHE_HOME", "/x/cache"},
                                                    {"XDG_STATE_HOME", "/x/state"}};

// The map is taken by value, so kAllSet stays as it is and calls can be nested. An existing name
// is overwritten and a new one, such as TOWNCAT_DATA_DIR, is added.
std::map<std::string, std::string> With(std::map<std::string, std::string> environment, const std::string& name,
                                        const std::string& value) {
  environment[name] = value;
  return environment;
}

// Each XDG variable is judged alone: with an empty config and a relative cache path, those two
// fall back to the folders under HOME while data and state keep theirs. TOWNCAT_DATA_DIR wins over
// all of them and gets no towncat subfolder. Without HOME an unset variable has no default to fall
// back on, so its folder becomes ./towncat-data.
INSTANTIATE_TEST_SUITE_P(
    Variables, FoldersFromEnvironment,
    testing::Values(
        FoldersCase{"NoneSetUseTheHomeDefaults",
                    {{"HOME", "/home/cat"}},
                    {"/home/cat/.local/share/towncat", "/home/cat/.config/towncat", "/home/cat/.cache/towncat",
                     "/home/cat/.local/state/towncat"}},
        FoldersCase{
            "AllSet", kAllSet, {"/x/data/towncat", "/x/config/towncat", "/x/cache/towncat", "/x/state/towncat"}},
        FoldersCase{"EmptyOrRelativeAreIgnored",
                    With(With(kAllSet, "XDG_CONFIG_HOME", ""), "XDG_CACHE_HOME", "relative/cache"),
                    {"/x/data/towncat", "/home/cat/.config/towncat", "/home/cat/.cache/towncat", "/x/state/towncat"}},
        FoldersCase{"TownCatDataDirKeepsAllInOne",
                    With(kAllSet, "TOWNCAT_DATA_DIR", "/play/here"),
                    {"/play/here", "/play/here", "/play/here", "/play/here"}},
        FoldersCase{"NoHomeKeepsTheRestBesideTheCaller",
                    {{"XDG_DATA_HOME", "/x/data"}},
                    {"/x/data/towncat", "./towncat-data", "./towncat-data", "./towncat-data"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(UserFolders, DistinctNamesEachFolderOnceByItsFirstKind) {
  EXPECT_EQ(UserFolders::AllIn("/a").Distinct(), std::vector<std::string>{"/a"});
  // The order is data, config, cache, state. Here data and cache are both /d, so Distinct gives
  // three folders and /d keeps its place as the first.
  const UserFolders cacheWithData{"/d", "/c", "/d", "/s"};
  EXPECT_EQ(cacheWithData.Distinct(), (std::vector<std::string>{"/d", "/c", "/s"}));
  EXPECT_STREQ(cacheWithData.KindOf("/d"), "data") << "a folder of two kinds is named by the first";
  EXPECT_STREQ(cacheWithData.KindOf("/s"), "state");
}

// An older game's data folder beside empty folders of the new kinds.
class MoveToUserFolders : public testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so each one starts with four empty
  // folders under a root of its own.
  MoveToUserFolders() {
    for (const char* kind : {"data", "config", "cache", "state"}) fs::create_directories(root_ / kind);
    folders_ = {root_ / "data", root_ / "config", root_ / "cache", root_ / "state"};
  }
  void Put(const std::string& path, const std::string& text) const { std::ofstream(root_ / path) << text; }
  std::string At(const std::string& path) const { return ReadFileText(root_ / path); }
  // symlink_status looks at the entry itself, so a link whose target is gone still counts as
  // existing.
  bool Exists(const std::string& path) const { return fs::exists(fs::symlink_status(root_ / path)); }

  TempFolder root_;
  UserFolders folders_;
};

TEST_F(MoveToUserFolders, MovesEachOldFileOnceToItsKindsFolder) {
  Put("data/Data.ws", "save");
  Put("data/settings.json", "{\"Volume\": 0.5}");
  Put("data/navmesh-Game.cache", "tiles");
  Put("data/towncat.log", "new lines");
  Put("data/towncat.log.1", "old lines");
  const auto lines = engine::MoveToUserFolders(folders_);
  // One line for each of the four files moved; Data.ws stays and gives none.
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_EQ(At("data/Data.ws"), "save") << "progress stays in the data folder";
  EXPECT_EQ(At("config/settings.json"), "{\"Volume\": 0.5}");
  EXPECT_EQ(At("cache/navmesh-Game.cache"), "tiles");
  EXPECT_EQ(At("state/towncat.log"), "new lines");
  EXPECT_EQ(At("state/towncat.log.1"), "old lines");
  for (const char* old : {"data/settings.json", "data/navmesh-Game.cache", "data/towncat.log", "data/towncat.log.1"})
    EXPECT_FALSE(Exists(old)) << old;
  EXPECT_TRUE(engine::MoveToUserFolders(folders_).empty()) << "a second start has nothing to move";
}

TEST_F(MoveToUserFolders, NeverReplacesWhatIsInTheNewPlace) {
  Put("data/settings.json", "old");
  Put("config/settings.json", "new");
  const auto lines = engine::MoveToUserFolders(folders_);
  // One line reports the file that could not move. The assertion stops the test here if there is
  // none, since lines[0] below would then be out of range.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("left where it is"), std::string::npos) << lines[0];
  EXPECT_EQ(At("config/settings.json"), "new");
  EXPECT_EQ(At("data/settings.json"), "old") << "nothing lost";
}

TEST_F(MoveToUserFolders, MovesALinkAsTheLinkAndLeavesOtherKindsOfFileAlone) {
  Put("synced-settings.json", "kept elsewhere");
  // The target lies outside both folders. Moving the link keeps the settings tied to that file,
  // where a copy of its text would cut them off from it.
  fs::create_symlink(root_ / "synced-settings.json", root_ / "data/settings.json");
  fs::create_directory(root_ / "data/towncat.log");
  engine::MoveToUserFolders(folders_);
  EXPECT_TRUE(fs::is_symlink(root_ / "config/settings.json"));
  EXPECT_EQ(At("config/settings.json"), "kept elsewhere");
  EXPECT_TRUE(fs::is_directory(root_ / "data/towncat.log")) << "a folder under the log's name is not moved";
  EXPECT_FALSE(Exists("state/towncat.log"));
}

TEST_F(MoveToUserFolders, MovesNothingWhenAllIsKeptInOneFolder) {
  Put("data/settings.json", "{}");
  // Old and new place are the same path here. That must not be taken for a file already in the
  // way, so there is no line about it either.
  EXPECT_TRUE(engine::MoveToUserFolders(UserFolders::AllIn(root_ / "data")).empty());
  EXPECT_EQ(At("data/settings.json"), "{}");
}

}  // namespace
