/*
 * Pins down what WriteFileAtomically does to the path it is given: contents that stay whole with
 * two writers at work, a link followed or replaced as the caller chooses, and a refusal for what
 * is not a regular file. The last test turns to RemoveStaleTemporaries, which goes by both the
 * name and the type of what it finds. Each test has a TempFolder of its own, so whatever turns up
 * there came from that test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/SafeFile.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

TEST(AtomicWrite, TwoWritersOfOneFileNeverShareATemporaryFile) {
  testsupport::TempFolder folder;
  const std::string path = folder / "Data.ws";
  const std::string a(4096, 'a'), b(4096, 'b');
  // One list per thread, so the writers need no lock; the main thread reads them only after both
  // joins.
  std::vector<std::string> failures[2];
  auto writer = [&](int who, const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      // Caught here because an exception that leaves a thread's function ends the whole process
      // through std::terminate.
      try {
        engine::WriteFileAtomically(path, text);
      } catch (const engine::FileError& e) {
        failures[who].push_back(e.what());
      }
    }
  };
  std::thread first(writer, 0, a), second(writer, 1, b);
  first.join();
  second.join();
  // The streamed part is evaluated only when the check fails, and then at least one list has an
  // entry, so front() is not called on an empty one.
  EXPECT_TRUE(failures[0].empty() && failures[1].empty()) << (failures[0].empty() ? failures[1] : failures[0]).front();
  const std::string last = testsupport::ReadFileText(path);
  EXPECT_TRUE(last == a || last == b) << "one writer's bytes, whole";
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), "Data.ws") << "nothing left beside it";
}

TEST(AtomicWrite, ALinkIsWrittenThroughToItsTarget) {
  testsupport::TempFolder folder;
  fs::create_directory(folder / "real");
  const std::string target = folder / "real/Data.ws";
  const std::string link = folder / "Data.ws";
  engine::WriteFileAtomically(target, std::string("old"));
  // A relative target is resolved from the folder holding the link, so this leads to real/Data.ws
  // whatever the working directory.
  fs::create_symlink("real/Data.ws", link);
  engine::WriteFileAtomically(link, std::string("new"));
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(testsupport::ReadFileText(target), "new");
}

TEST(AtomicWrite, ALinkTheCallerWillNotFollowIsReplacedAndItsTargetUntouched) {
  testsupport::TempFolder folder;
  const std::string elsewhere = folder / "someone-elses-file";
  const std::string link = folder / "navmesh-Game.cache";
  engine::WriteFileAtomically(elsewhere, std::string("theirs"));
  fs::create_symlink(elsewhere, link);
  engine::WriteFileAtomically(link, std::string("cache"), engine::LinkAtPath::Replace);
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(testsupport::ReadFileText(link), "cache");
  EXPECT_EQ(testsupport::ReadFileText(elsewhere), "theirs");
}

// Renaming over a FIFO would not block, but it would silently put a file where the user
// made something else: only a file is replaced.
TEST(AtomicWrite, OnlyARegularFileIsReplaced) {
  testsupport::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  fs::create_directory(folder / "folder");
  fs::create_symlink("fifo", folder / "link-to-fifo");
  for (const char* name : {"fifo", "folder", "link-to-fifo"}) {
    for (const auto link : {engine::LinkAtPath::WriteThrough, engine::LinkAtPath::Replace}) {
      // Of the six pairs of name and mode, only link-to-fifo with Replace is skipped: there the
      // link itself gives way, not the FIFO behind it.
      const bool replacesTheLink = link == engine::LinkAtPath::Replace && fs::is_symlink(folder / name);
      if (replacesTheLink) continue;
      try {
        engine::WriteFileAtomically(folder / name, std::string("x"), link);
        ADD_FAILURE() << "wrote over " << name;
      } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
  EXPECT_TRUE(fs::is_directory(folder / "folder"));
}

TEST(AtomicWrite, StaleTemporariesAreRemovedAndNothingElse) {
  testsupport::TempFolder folder;
  // Each ends in .tmp- and exactly six letters or digits, after a name.
  const std::vector<std::string> stale = {"Data.ws.tmp-a1B2c3", "settings.json.tmp-XyZ789",
                                          "navmesh-Game.cache.tmp-000000"};
  // Each misses that pattern in one way: no suffix, three characters, a '!' as the sixth, seven
  // characters, nothing before .tmp-.
  const std::vector<std::string> kept = {"Data.ws", "notes.tmp-abc", "Data.ws.tmp-abc12!", "Data.ws.tmp-abcdefg",
                                         ".tmp-abcdef"};
  for (const auto& name : stale) engine::WriteFileAtomically(folder / name, std::string("half"));
  for (const auto& name : kept) engine::WriteFileAtomically(folder / name, std::string("keep"));
  // This folder and the link below have matching names but are not regular files. The file inside
  // would be lost if the folder were emptied or the link followed.
  fs::create_directory(folder / "dir.tmp-abcdef");
  const std::string outside = folder / "dir.tmp-abcdef/kept";
  engine::WriteFileAtomically(outside, std::string("keep"));
  fs::create_symlink(outside, folder / "link.tmp-abcdef");

  EXPECT_EQ(engine::RemoveStaleTemporaries(folder.path()), 3);
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder / "dir.tmp-abcdef"));
  EXPECT_TRUE(fs::is_symlink(folder / "link.tmp-abcdef")) << "a link is not one of ours";
  EXPECT_EQ(testsupport::ReadFileText(outside), "keep");
}

}  // namespace
