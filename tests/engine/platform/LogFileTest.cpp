// The log file: time-stamped lines, a bounded size kept in two files, and nothing but a
// regular file of its own written to.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/platform/Log.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

// The log is one for the whole process: each test opens its own file and closes it again.
class LogFile : public testing::Test {
 protected:
  // Only the file and any sinks are of interest here; TearDown turns stderr back on for whatever
  // test runs next in the process.
  void SetUp() override { engine::Log::SetStderrEnabled(false); }
  // Runs even after a failed ASSERT, and before folder_ is destroyed, so the log is closed while
  // its folder still exists.
  void TearDown() override {
    engine::Log::CloseFile();
    engine::Log::SetStderrEnabled(true);
  }
  testsupport::TempFolder folder_;
  // Built from folder_, which must therefore stay declared above it: members are initialised in
  // order of declaration.
  const std::string path_ = folder_ / "towncat.log";
};

// An empty file gives no lines, and a last line without a newline still counts.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(testsupport::ReadFileText(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(LogFile, EachLineBeginsWithTheLocalTime) {
  engine::Log::OpenFile(path_);
  engine::Log::Info("first");
  engine::Log::Warning("second");
  engine::Log::Diagnostic("Visile");
  // The group holds what follows the stamp and its single space, to be compared with the expected
  // text.
  const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d{4} (.*))");
  // Only Warning puts a word of its own before the text.
  const std::vector<std::string> expected = {"first", "warning: second", "Visile"};
  const auto lines = Lines(path_);
  // Must stop the test on a mismatch, since the loop indexes both lists by the same counter.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[i], match, stamped)) << lines[i];
    EXPECT_EQ(match[1], expected[i]);
  }
}

TEST_F(LogFile, StaysWithinItsSizeKeepingTheLatestLinesInTwoFiles) {
  constexpr std::size_t kMax = 2000;
  // 2010 dots and a newline make 2011 bytes, so the file is over the limit before the first line
  // is logged.
  std::ofstream(path_) << std::string(kMax + 10, '.') << "\n";  // an earlier run's, already full
  engine::Log::OpenFile(path_, kMax);
  // With its stamp a line takes 36 to 38 bytes, so 500 of them come to nearly 19,000 and the log
  // must change files several times.
  for (int i = 0; i < 500; ++i) engine::Log::Diagnostic("line " + std::to_string(i));
  EXPECT_LE(fs::file_size(path_), kMax);
  EXPECT_LE(fs::file_size(path_ + ".1"), kMax);
  EXPECT_FALSE(fs::exists(path_ + ".2")) << "two files at most";
  const auto current = Lines(path_);
  const auto previous = Lines(path_ + ".1");
  ASSERT_FALSE(current.empty());
  EXPECT_TRUE(current.back().ends_with(" line 499"));
  const std::string lastOfPrevious = previous.back().substr(previous.back().rfind(' ') + 1);
  const std::string firstOfCurrent = current.front().substr(current.front().rfind(' ') + 1);
  EXPECT_EQ(std::stoi(lastOfPrevious) + 1, std::stoi(firstOfCurrent)) << "no line lost between the two";
}

struct NotALogCase {
  const char* name;
  std::function<void(const std::string& path, const std::string& outside)> make;
  const char* why;
};
void PrintTo(const NotALogCase& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface rather than TestWithParam, because LogFile already derives from
// testing::Test and a second copy of that base would be ambiguous.
class NotALogFile : public LogFile, public testing::WithParamInterface<NotALogCase> {};

// A FIFO with a reader would take the lines; one without would hold the open for ever.
TEST_P(NotALogFile, IsNeitherOpenedNorWrittenThrough) {
  const std::string outside = folder_ / "outside";
  std::ofstream(outside) << "kept\n";
  GetParam().make(path_, outside);
  // Without O_NONBLOCK this open would itself wait for a writer. Having a reader means that a
  // refusal cannot be put down to nobody listening. The other cases keep -1 and skip the check at
  // the end.
  const int reader = fs::is_fifo(path_) ? ::open(path_.c_str(), O_RDONLY | O_NONBLOCK) : -1;
  std::vector<std::string> warnings;
  // Added before OpenFile so that its warning is caught. The sink also receives "a line", which is
  // why only the first entry is compared. It holds a reference to warnings, so it is removed
  // before that list goes away.
  const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
  engine::Log::OpenFile(path_);
  engine::Log::Info("a line");
  engine::Log::RemoveSink(sink);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.front(), "cannot open log file " + path_ + ": " + GetParam().why);
  EXPECT_EQ(testsupport::ReadFileText(outside), "kept\n");
  if (reader >= 0) {
    char byte = 0;
    // An empty FIFO gives 0 when no writer has it open and -1 when one has; a byte written would
    // give 1.
    EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing written into the FIFO";
    ::close(reader);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotALogFile,
    testing::Values(
        NotALogCase{"LinkElsewhere",
                    [](const std::string& path, const std::string& outside) { fs::create_symlink(outside, path); },
                    "a symbolic link, not followed"},
        NotALogCase{"Fifo", [](const std::string& path, const std::string&) { ::mkfifo(path.c_str(), 0600); },
                    "not a regular file"},
        NotALogCase{"Folder", [](const std::string& path, const std::string&) { fs::create_directory(path); },
                    "not a regular file"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
