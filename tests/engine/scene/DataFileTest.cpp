/*
 * Checks that ReadDataFile returns a file whole when it fits the byte limit passed in, and
 * otherwise throws a SceneDataError that opens with the path and the fault. The failing cases are
 * BadFile rows, run against a fresh temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/DataReader.h"
#include "support/Process.h"

namespace {

using engine::ReadDataFile;
using engine::SceneDataError;

struct BadFile {
  const char* name;
  const char* file;       // under the folder; "" names the folder itself
  const char* contents;   // nullptr: not written
  const char* expected;   // in the message, after the path
};

class DataFileErrors : public testing::TestWithParam<BadFile> {};

TEST_P(DataFileErrors, NameThePathAndTheFault) {
  const BadFile& c = GetParam();
  testsupport::TempFolder folder;
  // An empty name passes the folder's own path, so the read meets a directory instead of a missing
  // file.
  const std::string path = *c.file ? folder / c.file : folder.path();
  // Binary mode keeps the newline at one byte, so the OverTheLimit text is 9 bytes, one more than
  // the limit of 8.
  if (c.contents) std::ofstream(path, std::ios::binary) << c.contents;
  try {
    ReadDataFile(path, 8);
    FAIL() << "read " << path;
  } catch (const SceneDataError& e) {
    // rfind from position 0 can match only at the very start, so a path further into the message
    // does not pass.
    EXPECT_EQ(std::string(e.what()).rfind(path + ": " + c.expected, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DataFileErrors,
                         testing::Values(BadFile{"Missing", "none.json", nullptr, "file not found"},
                                         BadFile{"OverTheLimit", "big.json", "{\"a\": 1}\n", "larger than 8 bytes"},
                                         BadFile{"Folder", "", nullptr, "cannot be read"}),
                         [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

TEST(DataFile, ReadsAFileUpToTheLimitWhole) {
  testsupport::TempFolder folder;
  const std::string path = folder / "small.json";
  std::ofstream(path, std::ios::binary) << "{\"a\":1}";
  // The text is exactly 7 bytes, so this shows that the limit itself is still allowed.
  EXPECT_EQ(ReadDataFile(path, 7), "{\"a\":1}");
}

}  // namespace
