// The towncat executable and its data folder: it uses only a folder that is the user's
// own, holds it with a lock that fails closed, never writes through a link or into a FIFO
// under one of its file names, says when progress was not kept, and clears the temporary
// files a killed run left.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/AssetFolder.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempFolder;

// A run that should end by itself within seconds: one that hangs is stopped (status 124).
ProcessResult RunGame(std::vector<std::string> args) {
  args.insert(args.begin(), {"60", TOWNCAT_EXE});
  return RunProcess("/usr/bin/timeout", args);
}

std::vector<std::string> Headless(const std::string& dataDir) {
  return {"--headless", "--seconds", "0.2", "--data-dir", dataDir};
}

// Another user, for a folder that must not be the user's own.
constexpr uid_t kSomeoneElse = 65534;

void GiveToSomeoneElse(const std::string& folder) {
  ASSERT_EQ(::lchown(folder.c_str(), kSomeoneElse, kSomeoneElse), 0);
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    ASSERT_EQ(::lchown(entry.path().c_str(), kSomeoneElse, kSomeoneElse), 0) << entry.path();
}

// Root passes every permission check, so where the game must meet a folder or a file it
// cannot write or read, it runs as root without the capabilities that let root past them
// (it stays the owner of its folder and can still read the game and its assets).
ProcessResult RunHeldToPermissions(std::vector<std::string> args) {
  if (::geteuid() != 0) return RunGame(args);
  args.insert(args.begin(),
              {"--bounding-set=-dac_override,-dac_read_search", "--", "/usr/bin/timeout", "60", TOWNCAT_EXE});
  return RunProcess("/usr/bin/setpriv", args);
}

std::string LastLine(std::string output) {
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output.substr(output.find_last_of('\n') + 1);
}

// What a folder holds, by name.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct SharedFolderCase {
  const char* name;
  mode_t mode;
  bool someoneElsesFolder;
  const char* why;
};
void PrintTo(const SharedFolderCase& c, std::ostream* os) { *os << c.name; }

class SharedDataFolder : public testing::TestWithParam<SharedFolderCase> {};

// Anyone else who can write there could plant a link or a FIFO under the game's names.
TEST_P(SharedDataFolder, IsRefusedInOneLineAndLeftAsItIs) {
  const SharedFolderCase& c = GetParam();
  if (c.someoneElsesFolder && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to someone else";
  TempFolder data;
  ASSERT_EQ(::chmod(data.path().c_str(), c.mode), 0);
  if (c.someoneElsesFolder) GiveToSomeoneElse(data.path());

  const auto run = RunGame(Headless(data.path()));
  EXPECT_EQ(run.exitCode, 2) << run.output;
  const std::string refusal = "towncat: cannot use the data folder " + data.path() + ": " + c.why;
  EXPECT_EQ(run.output.substr(0, refusal.size()), refusal) << run.output;
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  EXPECT_TRUE(Names(data.path()).empty()) << "nothing written there";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SharedDataFolder,
    testing::Values(SharedFolderCase{"AnotherUsers", 0755, true, "it belongs to another user (uid 65534)"},
                    SharedFolderCase{"WritableByTheGroup", 0770, false, "others may write to it (mode 0770)"},
                    SharedFolderCase{"WritableByAll", 0777, false, "others may write to it (mode 0777)"},
                    SharedFolderCase{"SharedLikeTmp", 01777, false, "others may write to it (mode 1777)"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DataFolder, OneTheGameMakesIsTheUsersAloneWhateverTheUmask) {
  TempFolder parent;
  const std::string data = parent / "new/towncat";
  const mode_t before = ::umask(0);
  const auto run = RunGame(Headless(data));
  ::umask(before);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
}

struct LockCase {
  const char* name;
  std::function<void(const std::string& folder)> make;
  bool heldToPermissions;  // file modes that root would pass by
  const char* why;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class UnusableLock : public testing::TestWithParam<LockCase> {};

// Without the lock a second game could run on the folder and undo the first one's saves.
TEST_P(UnusableLock, MeansNoGame) {
  const LockCase& c = GetParam();
  TempFolder data;
  c.make(data.path());
  const auto run = c.heldToPermissions ? RunHeldToPermissions(Headless(data.path())) : RunGame(Headless(data.path()));
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(run.output, "towncat: cannot lock the data folder (" + data.path() + "/towncat.lock: " + c.why + ")\n");
  EXPECT_FALSE(fs::exists(data / "Data.ws")) << "the game did not start";
  fs::permissions(data.path(), fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, UnusableLock,
    testing::Values(
        LockCase{"AFolder", [](const std::string& f) { fs::create_directory(f + "/towncat.lock"); }, false,
                 "Is a directory"},
        LockCase{"ALink",
                 [](const std::string& f) {
                   std::ofstream(f + "/elsewhere.lock") << "";
                   fs::create_symlink(f + "/elsewhere.lock", f + "/towncat.lock");
                 },
                 false, "a symbolic link"},
        LockCase{"AFifo", [](const std::string& f) { ASSERT_EQ(::mkfifo((f + "/towncat.lock").c_str(), 0600), 0); },
                 false, "not a regular file"},
        LockCase{"Unreadable",
                 [](const std::string& f) {
                   std::ofstream(f + "/towncat.lock") << "";
                   fs::permissions(f + "/towncat.lock", fs::perms::none);
                 },
                 true, "Permission denied"},
        LockCase{"ReadOnlyFolderWithoutOne",
                 [](const std::string& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec); }, true,
                 "Permission denied"}),
    [](const auto& p) { return std::string(p.param.name); });

// A read-only folder that already holds a lock file can be locked, so the game runs, but
// nothing it saves reaches the disk: the player is told, and the run ends with status 3.
TEST(DataFolder, ARunWhoseLastSaveFailedSaysProgressWasNotKept) {
  TempFolder data;
  std::ofstream(data / "towncat.lock") << "";
  std::ofstream(data / "towncat.log") << "";
  fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto run = RunHeldToPermissions(Headless(data.path()));
  EXPECT_EQ(run.exitCode, 3) << run.output;
  const std::string notice =
      "towncat: progress since the last good save was not kept (cannot write " + data.path() + "/Data.ws: ";
  EXPECT_EQ(LastLine(run.output).substr(0, notice.size()), notice) << run.output;
  fs::permissions(data.path(), fs::perms::owner_all);
}

// A link or a FIFO in the place of the log or the navigation cache is not the game's to
// write into: the cache replaces the link, the log is not opened, and nothing hangs.
TEST(DataFolder, WritesNeverFollowALinkToTheLogOrTheCache) {
  TempFolder data;
  TempFolder elsewhere;
  TempFolder assets;
  testsupport::AssetsWithoutShippedMeshes(assets);  // so that the town's mesh is cached
  for (const char* name : {"towncat.log", "navmesh-Game.cache"}) {
    std::ofstream(elsewhere / name) << "someone else's file\n";
    fs::create_symlink(elsewhere / name, data / name);
  }
  std::vector<std::string> args = Headless(data.path());
  args.insert(args.end(), {"--assets", assets.path()});
  const auto run = RunGame(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* name : {"towncat.log", "navmesh-Game.cache"})
    EXPECT_EQ(testsupport::ReadFileText(elsewhere / name), "someone else's file\n") << name;
  EXPECT_NE(run.output.find("cannot open log file " + (data / "towncat.log") + ": a symbolic link, not followed"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "navmesh-Game.cache"))) << "the cache is a file of its own";
}

TEST(DataFolder, AFifoAsTheLogOrTheReportHoldsNothingUp) {
  TempFolder data;
  ASSERT_EQ(::mkfifo((data / "towncat.log").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((data / "r.json").c_str(), 0600), 0);
  auto args = Headless(data.path());
  args.insert(args.end(), {"--report", data / "r.json"});
  const auto run = RunGame(args);
  EXPECT_EQ(run.exitCode, 1) << "the report is not written: " << run.output;
  EXPECT_NE(run.output.find("cannot open log file " + (data / "towncat.log") + ": not a regular file"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(LastLine(run.output),
            "towncat: report not written: cannot write " + (data / "r.json") + ": not a regular file");
  EXPECT_TRUE(fs::exists(data / "Data.ws")) << "the game ran and saved";
}

TEST(DataFolder, TemporariesOfAKilledRunAreClearedAtStart) {
  TempFolder data;
  for (const char* name : {"Data.ws.tmp-Ab12Cd", "settings.json.tmp-000000", "notes.tmp-kept", "Data.ws.kept"})
    std::ofstream(data / name) << "half";
  const auto run = RunGame(Headless(data.path()));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(fs::exists(data / "Data.ws.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(data / "settings.json.tmp-000000"));
  EXPECT_TRUE(fs::exists(data / "notes.tmp-kept"));
  EXPECT_TRUE(fs::exists(data / "Data.ws.kept"));
}

}  // namespace
