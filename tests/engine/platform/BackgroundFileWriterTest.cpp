// The background writer finishes what it was given: a writer destroyed with a write queued
// writes it first, and Wait returns only once the write under way is on disk.
#include "engine/platform/BackgroundFileWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

using engine::BackgroundFileWriter;

std::vector<unsigned char> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Many times over, so that the thread often starts only after the owner is already going.
TEST(BackgroundFileWriter, AWriterDestroyedWithAWriteQueuedWritesItFirst) {
  testsupport::TempFolder folder;
  for (int i = 0; i < 100; ++i) {
    const std::string path = folder / ("file" + std::to_string(i));
    BackgroundFileWriter(path).Write(BytesOf("bytes of " + std::to_string(i)));
    ASSERT_EQ(testsupport::ReadFileBytes(path), BytesOf("bytes of " + std::to_string(i))) << path;
  }
}

// True once anything shows in the empty folder (the writer's temporary file: the write is
// under way), within a minute.
bool SomethingAppearsIn(const std::string& folder) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::filesystem::is_empty(folder)) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(BackgroundFileWriter, WaitReturnsOnceTheWriteUnderWayIsOnDisk) {
  testsupport::TempFolder folder;
  const std::string path = folder / "large";
  BackgroundFileWriter writer(path);
  const std::vector<unsigned char> large(64u << 20, 'x');  // still being written when Wait is called
  writer.Write(large);
  ASSERT_TRUE(SomethingAppearsIn(folder.path())) << "the write never started";
  writer.Wait();
  std::error_code missing;
  EXPECT_EQ(std::filesystem::file_size(path, missing), large.size()) << missing.message();
  EXPECT_TRUE(writer.TakeErrors().empty());
}

}  // namespace
