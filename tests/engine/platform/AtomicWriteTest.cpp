/*
 * Checks that WriteFileAtomically replaces a file whole when two threads write one path at once,
 * and that writing through a symbolic link changes the file it points to.
 */
#include <gtest/gtest.h>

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
  // One list per thread, so the writers share no vector and need no lock. Errors are collected
  // here because an exception leaving a thread's function would end the whole program.
  std::vector<std::string> failures[2];
  auto writer = [&](int who, const std::string& text) {
    for (int i = 0; i < 200; ++i) {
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
  // The streamed message is evaluated only on failure, when at least one list has an entry, so
  // front() is never called on an empty one.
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
  // A relative target resolves from the link's own folder, here to real/Data.ws inside the
  // temporary folder.
  fs::create_symlink("real/Data.ws", link);
  engine::WriteFileAtomically(link, std::string("new"));
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(testsupport::ReadFileText(target), "new");
}

}  // namespace
