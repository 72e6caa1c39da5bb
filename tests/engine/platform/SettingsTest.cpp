/*
 * Sets values, drops the copy in memory with Reload and reads them back from the file as a later
 * run would; other tests plant broken or odd files and check what the reads answer. The tests
 * share one static Settings and one data folder, so each begins by deleting the stored files and
 * reloading. Reload leaves the file to be read later: text written after the fixture's Reload is
 * still picked up by the first Get. Warnings and errors are caught through a temporary log sink.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

class StoredSettings : public testing::Test {
 protected:
  // The prefix also matches copies set aside as settings.json.damaged, which a later test would
  // otherwise count as its own. Reload comes last so that values an earlier test left in memory go
  // too.
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(engine::DataFolder::Path()))
      if (entry.path().filename().string().starts_with("settings.json")) fs::remove(entry.path());
    Settings::Reload();
  }
  void TearDown() override { Settings::Reload(); }
};

TEST_F(StoredSettings, ValuesSurviveARestart) {
  EXPECT_EQ(Settings::GetInt("Tutorial"), 0);
  EXPECT_FALSE(Settings::HasKey("Tutorial"));
  Settings::SetInt("Tutorial", 1);
  Settings::SetFloat("volume", 0.25f);
  Settings::SetString("name", "Tom");
  Settings::SetInts({{"Window.Width", 800}, {"Window.Height", 600}});  // one write for both
  Settings::Reload();                                                  // as a new run would
  EXPECT_EQ(Settings::GetInt("Window.Width"), 800);
  EXPECT_EQ(Settings::GetInt("Window.Height"), 600);
  EXPECT_EQ(Settings::GetInt("Tutorial"), 1);
  EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Settings::GetString("name"), "Tom");
  EXPECT_EQ(Settings::GetInt("name", 7), 7) << "a value of another kind reads as the default";
  // The reload after the deletion shows that it reached the file and not just the copy in memory.
  Settings::DeleteKey("Tutorial");
  Settings::Reload();
  EXPECT_FALSE(Settings::HasKey("Tutorial"));
}

TEST_F(StoredSettings, DamagedFileIsKeptAsideNotOverwritten) {
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the first read.
  std::ofstream(Settings::FilePath()) << "{not json";
  EXPECT_EQ(Settings::GetInt("Tutorial", 5), 5);
  Settings::SetInt("Tutorial", 1);
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(engine::DataFolder::Path()))
    if (entry.path().filename().string().starts_with("settings.json.damaged")) {
      ++kept;
      EXPECT_EQ(testsupport::ReadFileText(entry.path().string()), "{not json");
    }
  EXPECT_EQ(kept, 1);
}

struct StoredValueCase {
  const char* name;
  const char* stored;  // the file's value for the key "Value"
  bool readAsInt;      // else as a float
};
void PrintTo(const StoredValueCase& c, std::ostream* os) { *os << c.name; }

class UnusableStoredValue : public StoredSettings, public testing::WithParamInterface<StoredValueCase> {};

TEST_P(UnusableStoredValue, ReadsAsAbsentWithAWarning) {
  std::ofstream(Settings::FilePath()) << R"({"Value": )" << GetParam().stored << "}";
  std::vector<std::string> warnings;
  // The sink writes to a local vector by reference, so it is removed before that vector goes out
  // of scope.
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  if (GetParam().readAsInt)
    EXPECT_EQ(Settings::GetInt("Value", 7), 7);
  else
    EXPECT_EQ(Settings::GetFloat("Value", 0.5f), 0.5f);
  engine::Log::RemoveSink(sink);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find("'Value'"), std::string::npos) << warnings.front();
}

// As an int, 3.1e9 is above 2147483647 and -3.1e9 below -2147483648; 1e39 is beyond the largest
// float, about 3.4e38, though a double holds it. The last two are valid JSON of the wrong kind.
INSTANTIATE_TEST_SUITE_P(Values, UnusableStoredValue,
                         testing::Values(StoredValueCase{"IntAboveItsRange", "3.1e9", true},
                                         StoredValueCase{"IntBelowItsRange", "-3.1e9", true},
                                         StoredValueCase{"FloatAboveItsRange", "1e39", false},
                                         StoredValueCase{"TextForAnInt", "\"loud\"", true},
                                         StoredValueCase{"ListForAFloat", "[1]", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoredSettings, AnEmptyFileIsAFreshStartNotDamage) {
  for (const char* text : {"", " \n"}) {
    std::ofstream(Settings::FilePath(), std::ios::trunc) << text;
    // Without this the second round would be answered from what the first one loaded.
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Tutorial", 3), 3);
    for (const auto& entry : fs::directory_iterator(engine::DataFolder::Path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("settings.json.damaged")) << "'" << text << "'";
  }
}

TEST_F(StoredSettings, AFileNestedTooDeepIsDamagedNotACrash) {
  const int depth = 50000;
  // The brackets match, so depth alone makes the file unusable; a parser that recurses once per
  // level could run out of stack here. Volume stands before the deep part to show that values
  // ahead of the damage are dropped as well.
  std::ofstream(Settings::FilePath()) << R"({"Volume": 0.5, "deep": )" << std::string(depth, '[')
                                      << std::string(depth, ']') << "}";
  EXPECT_EQ(Settings::GetFloat("Volume", 1), 1) << "the whole file is damaged";
  Settings::SetFloat("Volume", 0.25f);  // written, as at every quit
  Settings::Reload();
  EXPECT_EQ(Settings::GetFloat("Volume", 1), 0.25f);
}

TEST_F(StoredSettings, AStringThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  // The byte FF cannot occur in UTF-8. It comes back as EF BF BD, the encoding of U+FFFD, while
  // the letters before it are kept.
  Settings::SetString("Name", "Tabby\xFF");
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("Name"), "Tabby\xEF\xBF\xBD");
}

TEST_F(StoredSettings, FailedWriteKeepsTheOldFileAndTheValueInMemory) {
  Settings::SetInt("Tutorial", 1);
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  {
    // The limit lives for this block, so the second write fails while the reload below runs
    // without it.
    const testsupport::FileSizeLimit diskFull;
    Settings::SetInt("Tutorial", 2);
  }
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(Settings::GetInt("Tutorial"), 2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("settings.json"), std::string::npos) << errors[0];
  Settings::Reload();
  EXPECT_EQ(Settings::GetInt("Tutorial"), 1) << "the file on disk is the last good one";
}

}  // namespace
