/*
 * Checks both outcomes of ReadDataFile: the whole text of a file within the byte limit, or a
 * DataFileError that names the path and the fault. The table of bad files drives one test, which
 * first puts the described thing at the path and then reads it. Lack of permission has its own
 * test, as it is judged by the error's reason, not its text.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <fstream>

#include "engine/platform/DataFile.h"
#include "support/Process.h"

namespace {

using engine::DataFileError;
using engine::ReadDataFile;

enum class Make { Nothing, File, Fifo, Folder };

struct BadFile {
  const char* name;
  Make make;
  const char* contents;  // for a file
  const char* expected;  // in the message, after the path
};
// GoogleTest finds this by argument-dependent lookup and shows the name instead of the struct's
// raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class DataFileErrors : public testing::TestWithParam<BadFile> {};

TEST_P(DataFileErrors, NameThePathAndTheFault) {
  const BadFile& c = GetParam();
  testsupport::TempFolder folder;
  const std::string path = folder / "data.json";
  if (c.make == Make::File) std::ofstream(path, std::ios::binary) << c.contents;
  if (c.make == Make::Fifo) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
  if (c.make == Make::Folder) {
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  }
  try {
    // The OverTheLimit text is 9 bytes with its newline, one more than allowed here.
    ReadDataFile(path, 8);
    FAIL() << "read " << path;
  } catch (const DataFileError& e) {
    // Searching backwards from position 0 can match only there, so this asks whether the message
    // starts with the path and fault; more text may follow.
    EXPECT_EQ(std::string(e.what()).rfind(path + ": " + c.expected, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DataFileErrors,
                         testing::Values(BadFile{"Missing", Make::Nothing, nullptr, "file not found"},
                                         BadFile{"OverTheLimit", Make::File, "{\"a\": 1}\n", "larger than 8 bytes"},
                                         // A FIFO would block a plain open until someone writes.
                                         BadFile{"Fifo", Make::Fifo, nullptr, "not a regular file"},
                                         BadFile{"Folder", Make::Folder, nullptr, "not a regular file"}),
                         [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

TEST(DataFile, ReadsAFileUpToTheLimitWhole) {
  testsupport::TempFolder folder;
  const std::string path = folder / "small.json";
  std::ofstream(path, std::ios::binary) << "{\"a\":1}";
  // The text is exactly 7 bytes long: the limit itself is still allowed.
  EXPECT_EQ(ReadDataFile(path, 7), "{\"a\":1}");
}

TEST(DataFile, SaysWhenPermissionIsLacking) {
  testsupport::TempFolder folder;
  const std::string path = folder / "locked.json";
  std::ofstream(path) << "{}";
  ::chmod(path.c_str(), 0);
  // Mode 0 does not stop root from reading, so the read is made through AsSomeoneElse. A
  // successful read counts as a failure too.
  EXPECT_TRUE(testsupport::AsSomeoneElse(folder.path(), [&] {
    try {
      ReadDataFile(path, engine::DataKind::StoredSettings);
      return false;
    } catch (const DataFileError& e) {
      return e.reason == DataFileError::Reason::NotPermitted;
    }
  })) << "read, or refused for another reason than permission";
}

}  // namespace
