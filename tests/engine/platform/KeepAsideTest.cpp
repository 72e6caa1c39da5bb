/*
 * Checks that KeepAside renames a damaged file to a free, time-stamped name beside it and returns
 * that name, or throws an error naming the file when the rename fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/platform/SafeFile.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

// "<path>.damaged-<UTC yyyymmdd-hhmmss>[-n]"
bool IsKeptName(const std::string& aside, const std::string& path) {
  // Only the part after the path is matched, so dots in the path are never taken as regex
  // wildcards.
  static const std::regex stamp(R"(\.damaged-\d{8}-\d{6}(-\d+)?)");
  return aside.starts_with(path) && std::regex_match(aside.substr(path.size()), stamp);
}

TEST(KeepAside, EachDamagedFileGetsANameOfItsOwnBesideIt) {
  testsupport::TempFolder folder;
  const std::string path = folder / "save.dat";
  std::ofstream(path) << "first";
  const std::string first = engine::KeepAside(path);
  std::ofstream(path) << "second";
  // Both calls can fall within the same second and so get the same stamp; the optional -n ending
  // is what then keeps the names apart.
  const std::string second = engine::KeepAside(path);
  EXPECT_TRUE(IsKeptName(first, path)) << first;
  EXPECT_TRUE(IsKeptName(second, path)) << second;
  EXPECT_NE(first, second) << "never over an earlier one";
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(testsupport::ReadFileText(first), "first");
  EXPECT_EQ(testsupport::ReadFileText(second), "second");
}

TEST(KeepAside, AFileThatCannotBeRenamedIsAnErrorNamingIt) {
  testsupport::TempFolder folder;
  const std::string path = folder / "missing.dat";
  try {
    engine::KeepAside(path);
    FAIL() << "kept a file that is not there";
  } catch (const engine::FileError& e) {
    // The ending is the system's own text for ENOENT.
    EXPECT_EQ(std::string(e.what()), "cannot rename " + path + ": No such file or directory");
  }
}

}  // namespace
