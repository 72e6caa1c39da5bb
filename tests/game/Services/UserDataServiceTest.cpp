// The save file's life: first run, saves and loads, and the three ways a save can go
// wrong (cut off mid-write, damaged on disk, not writable).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/save/UserDataService.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/Process.h"
#include "support/TestDataFolder.h"
#include "tests/game/Services/UserDataPrinting.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Holds values that are awkward to store: 0.1 has no exact float, one skin name is empty, another
// has two-byte letters, and the money is close to the 32-bit limit of 2147483647. Sleep and
// tutorial are below zero and must come back so, unlike money below zero.
UserData SomeProgress() {
  UserData record;
  record.CurrentFoodAmount = 12.5f;
  record.CurrentWaterAmount = 0.1f;
  record.CurrentSleepAmount = -3;
  record.UnlockedSkins = {"GingerSkin", "", "Tabby Skin \xC3\xA9t\xC3\xA9"};
  record.CurrentSkin = 2;
  record.MoneyAmount = 2'000'000'000;
  record.CurrentQuest = 7;
  record.Tutorial = -1;
  return record;
}

// Starts each test on a cleared folder and gathers the log from then on, because the log is where
// the service tells how a load or a save went.
class UserDataServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::ClearTestDataFolder();
    // Each line is copied into a string, since the view need not outlive the call. The sink holds
    // `this`, so TearDown has to remove it before the fixture goes.
    sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override { engine::Log::RemoveSink(sink_); }

  static std::string SavePath() { return testsupport::TestDataFolder() + "/Data.ws"; }

  // Loads into a new service; checks the callback ran once, before the outcome's log line.
  UserData Load(const char* outcome) {
    UserDataService service;
    int calls = 0;
    // Where the log stood when the callback ran. The search starts there: with five lines logged
    // by then it begins at index 5, so the same outcome logged before the callback, or by an
    // earlier load, is not taken for this one.
    std::size_t linesAtCallback = 0;
    service.Initialize([&] {
      ++calls;
      linesAtCallback = log_.size();
    });
    EXPECT_EQ(calls, 1);
    const auto line = std::find(log_.begin() + static_cast<std::ptrdiff_t>(linesAtCallback), log_.end(), outcome);
    EXPECT_NE(line, log_.end()) << "no \"" << outcome << "\" after the callback";
    return service.record;
  }

  // Initialize has to come first, because a service that has not loaded the file refuses to save.
  // Whatever it loaded is then replaced as a whole.
  void Save(const UserData& record) {
    UserDataService service;
    service.Initialize([] {});
    service.record = record;
    service.SaveProgress();
  }

  // Searches the whole log since SetUp, for a part of a line and not for a full one.
  bool Logged(const std::string& fragment) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  }

  std::vector<std::string> DamagedFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(testsupport::TestDataFolder()))
      if (entry.path().filename().string().starts_with("Data.ws.damaged-")) names.push_back(entry.path().string());
    // A folder is listed in no particular order.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> log_;
  int sink_ = 0;
};

TEST_F(UserDataServiceTest, MissingOrEmptyFileIsAFirstRun) {
  for (const bool fileExists : {false, true}) {
    SCOPED_TRACE(fileExists ? "empty file" : "no file");
    testsupport::ClearTestDataFolder();
    if (fileExists) WriteFileBytes(SavePath(), {});

    const UserData record = Load("OnInitializeFail");
    EXPECT_EQ(record.CurrentFoodAmount, 100);
    EXPECT_EQ(record.CurrentWaterAmount, 100);
    EXPECT_EQ(record.CurrentSleepAmount, 100);
    EXPECT_TRUE(record.UnlockedSkins.empty());
    EXPECT_EQ(record.CurrentSkin, 0);
    EXPECT_EQ(record.MoneyAmount, 50);
    EXPECT_EQ(record.CurrentQuest, 0);
    EXPECT_EQ(record.Tutorial, 0);
    ASSERT_TRUE(fs::exists(SavePath()));
    // A first run leaves an empty file, so the next start counts as a first run too until
    // something is saved.
    EXPECT_EQ(fs::file_size(SavePath()), 0u);
  }
}

TEST_F(UserDataServiceTest, SavedRecordLoadsBackWhole) {
  Save(SomeProgress());
  // "Not fail" is the line logged when a record was found; "OnInitializeFail" is the one for
  // starting afresh.
  EXPECT_EQ(Load("Not fail"), SomeProgress());
}

TEST_F(UserDataServiceTest, ShorterSaveReplacesALongerFile) {
  UserData longer;
  // Forty long names make this file far larger than one with a single short name. If the second
  // save only wrote over its beginning, the old tail would remain.
  for (int i = 0; i < 40; ++i) longer.UnlockedSkins.push_back("AVeryLongSkinNameNumber" + std::to_string(i));
  Save(longer);
  const auto longerSize = fs::file_size(SavePath());

  UserData shorter;
  shorter.UnlockedSkins = {"Short"};
  Save(shorter);
  EXPECT_LT(fs::file_size(SavePath()), longerSize) << "the file is replaced, not written over";
  EXPECT_EQ(Load("Not fail"), shorter);
}

// A new game or a save file brought from elsewhere: the old save is kept beside the new
// one, which holds the new record (mended as a loaded one is).
struct RecordReplaceCase {
  friend void PrintTo(const RecordReplaceCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Carries out one kind of replacement and hands back the service's own answer; the test goes on
  // only if that is true.
  std::function<bool(UserDataService&)> replace;
  // Only the start of the name is compared; what follows it is left open.
  const char* keptAs;
  // What must be in memory and on disk afterwards. For a record in debt this is not what was
  // handed in.
  UserData saved;
};

UserData InDebt() {
  UserData record = SomeProgress();
  record.MoneyAmount = -5;
  return record;
}

// Follows the rule of a load: money below zero becomes 0, so the -5 of InDebt turns into 0 and the
// rest stays.
UserData Mended(UserData record) {
  record.MoneyAmount = std::max(record.MoneyAmount, 0);
  return record;
}

class ReplacingTheRecord : public UserDataServiceTest, public testing::WithParamInterface<RecordReplaceCase> {};

TEST_P(ReplacingTheRecord, KeepsTheOldSaveAsideAndSavesTheNewRecord) {
  UserData old = SomeProgress();
  // Sets the old save apart from the Upload case, which brings SomeProgress with its
  // 2,000,000,000. With equal records the file kept aside could not be told from the new one.
  old.MoneyAmount = 12;
  Save(old);
  const std::vector<unsigned char> oldBytes = ReadFileBytes(SavePath());
  {
    UserDataService service;
    service.Initialize([] {});
    ASSERT_TRUE(GetParam().replace(service));
    EXPECT_EQ(service.record, GetParam().saved);
  }
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(testsupport::TestDataFolder()))
    if (entry.path().filename().string().starts_with(GetParam().keptAs)) kept.push_back(entry.path().string());
  // One file exactly: the old save is kept once, under the prefix of this kind of replacement.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFileBytes(kept.front()), oldBytes);
  EXPECT_EQ(Load("Not fail"), GetParam().saved) << "the new record is on disk";
  // The old save was sound, so it must not be filed as damaged.
  EXPECT_TRUE(DamagedFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacingTheRecord,
    testing::Values(RecordReplaceCase{"NewGame", [](UserDataService& s) { return s.StartNewGame(); },
                                      "Data.ws.before-new-game-", UserData()},
                    RecordReplaceCase{"Upload", [](UserDataService& s) { return s.TakeOver(SomeProgress()); },
                                      "Data.ws.before-upload-", SomeProgress()},
                    RecordReplaceCase{"UploadInDebt", [](UserDataService& s) { return s.TakeOver(InDebt()); },
                                      "Data.ws.before-upload-", Mended(InDebt())}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UserDataServiceTest, DisposeSavesTheCurrentRecord) {
  {
    UserDataService service;
    service.Initialize([] {});
    service.record = SomeProgress();
    // Called through the interface, as an owner that knows nothing else of the service would do
    // it.
    engine::IDisposable& disposable = service;
    disposable.Dispose();
  }
  EXPECT_EQ(Load("Not fail"), SomeProgress());
}

// Writing the default record here would wipe out real progress, so both the direct save and the
// one in Dispose must hold back until the file has been loaded.
TEST_F(UserDataServiceTest, ARunThatNeverLoadedTheFileLeavesItAlone) {
  Save(SomeProgress());
  const auto before = ReadFileBytes(SavePath());
  {
    UserDataService service;  // a default record, never loaded
    service.SaveProgress();
    service.Dispose();
  }
  EXPECT_EQ(ReadFileBytes(SavePath()), before);
  EXPECT_TRUE(Logged("progress not saved: this run did not load the save file"));
}

// Declared early because a test above its definition calls it.
std::vector<unsigned char> SaveOf(const UserData& record);

TEST_F(UserDataServiceTest, AutoSaveWritesWhatWasAskedForAndAfterThirtySecondsOfPlay) {
  UserDataService service;
  service.Initialize([] {});
  int writes = 0;
  // Plays a holder of record values. onSaving runs it before the record is written, so the money
  // in the file equals the number of saves made so far.
  engine::Connection writer = service.onSaving.Connect(&service, 1, [&] { service.record.MoneyAmount = ++writes; });

  service.AutoSave(UserDataService::kAutosaveSeconds - 0.5f);
  EXPECT_EQ(writes, 0) << "nothing asked for, not yet half a minute of play";
  service.RequestSave();
  // The clock stands at 29.52 seconds here, still short of 30, so this save comes from the request
  // alone.
  service.AutoSave(0.02f);
  EXPECT_EQ(writes, 1) << "the record's holders put their values in first";
  // Without the wait, the load could come before the background write and find the old file.
  service.WaitForBackgroundSaves();
  EXPECT_EQ(Load("Not fail").MoneyAmount, 1) << "saved in the background";

  // Had the clock kept its 29.52 seconds, this call would take it past 30 and save. It counts from
  // zero again and reaches 29.5.
  service.AutoSave(UserDataService::kAutosaveSeconds - 0.5f);
  EXPECT_EQ(writes, 1) << "the clock starts again at each save";
  // 29.5 + 0.5 makes exactly 30, which is enough.
  service.AutoSave(0.5f);
  EXPECT_EQ(writes, 2);
  service.WaitForBackgroundSaves();
  EXPECT_EQ(Load("Not fail").MoneyAmount, 2);
}

TEST_F(UserDataServiceTest, MoneyBelowZeroIsMendedOnLoad) {
  UserData debt = SomeProgress();
  debt.MoneyAmount = -250;
  // The save writes -250 as it is. The mending happens on load, which is how the log line can name
  // the old value.
  Save(debt);
  EXPECT_EQ(Load("Not fail").MoneyAmount, 0);
  EXPECT_TRUE(Logged("saved money -250 is below zero; made 0"));
}

// Takes every aside name this second and the next would give a damaged file, so that it
// cannot be kept aside until the returned second.
std::time_t TakeEveryAsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  // The stamp counts whole seconds, so taking only the current second's names would fail as soon
  // as the clock ticks over.
  for (std::time_t t = now; t < now + 2; ++t) {
    std::tm utc{};
    ::gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".damaged-" + stamp;
    WriteFileBytes(base, {});
    // The plain name and the suffixes -1 to -99 make a hundred names a second, two hundred files
    // for both.
    for (int n = 1; n < 100; ++n) WriteFileBytes(base + "-" + std::to_string(n), {});
  }
  return now + 2;
}

TEST_F(UserDataServiceTest, AFileThatCannotBeReadOrKeptAsideIsNeverWrittenOver) {
  const auto good = SaveOf(SomeProgress());
  const std::vector<unsigned char> damaged = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
  // Goes through four calls that could write the file: a direct save, a request, the autosave that
  // serves it, and Dispose. It returns whether the record was a fresh one.
  const auto startsAfreshAndSavesNothing = [] {
    UserDataService service;
    service.Initialize([] {});
    // Compared before the money is changed, which would make the record differ from a new one.
    const bool fresh = service.record == UserData();
    service.record.MoneyAmount = 1;
    service.SaveProgress();
    service.RequestSave();
    service.AutoSave(0.02f);
    service.Dispose();
    return fresh;
  };

  {
    SCOPED_TRACE("damaged, no name to keep it under");
    // A run that outlasted the names taken says nothing (a name came free): it is run again.
    bool fresh = false;
    for (bool inTime = false; !inTime;) {
      // Written again in each round, because a round in which a name came free may have moved the
      // file away.
      WriteFileBytes(SavePath(), damaged);
      const std::time_t namesFree = TakeEveryAsideName(SavePath());
      fresh = startsAfreshAndSavesNothing();
      // If the names were taken at second 100, they cover 100 and 101. A run that is over by 101
      // counts; one that ends at 102 is repeated.
      inTime = std::time(nullptr) < namesFree;
    }
    EXPECT_TRUE(fresh);
    EXPECT_EQ(ReadFileBytes(SavePath()), damaged);
    EXPECT_TRUE(Logged("nor keep the file aside")) << "said in the log and on the console";
    EXPECT_TRUE(Logged("progress not saved: " + SavePath() + " could not be read and is left as it is"));
  }
  {
    SCOPED_TRACE("sound, but not ours to read");
    testsupport::ClearTestDataFolder();
    WriteFileBytes(SavePath(), good);
    ::chmod(SavePath().c_str(), 0600);
    // Mode 0 keeps even the file's owner out. Permission bits do not stop root, so for root the
    // file stays at 0600 and the reading has to be done as another user.
    if (::geteuid() != 0) ::chmod(SavePath().c_str(), 0);
    EXPECT_TRUE(testsupport::AsSomeoneElse(testsupport::TestDataFolder(), startsAfreshAndSavesNothing));
    ::chmod(SavePath().c_str(), 0600);
    // The mode is back at 0600 by now, so the test itself can read the file.
    EXPECT_EQ(ReadFileBytes(SavePath()), good) << "not damaged: left as it is";
    EXPECT_TRUE(DamagedFiles().empty()) << "and not kept aside as damaged";
  }
}

// Goes through the service and not the formatter, so these are the bytes a running game writes. It
// leaves its Data.ws in the test folder, where the callers then put their own file.
std::vector<unsigned char> SaveOf(const UserData& record) {
  UserDataService service;
  service.Initialize([] {});
  service.record = record;
  service.SaveProgress();
  return ReadFileBytes(testsupport::TestDataFolder() + "/Data.ws");
}

// A readable message whose record declares CurrentFoodAmount an Int32 instead of a Single.
std::vector<unsigned char> WithFoodAsInt32(std::vector<unsigned char> bytes) {
  const std::vector<unsigned char> singles = {0, 0, 0, 3, 0, 0, 0, 0, 0x0B};  // member kinds, then Single
  const auto at = std::search(bytes.begin(), bytes.end(), singles.begin(), singles.end());
  // Handing the bytes back unchanged would pass a sound save off as an unreadable one, so a missed
  // match throws.
  if (at == bytes.end()) throw std::runtime_error("the record's member types moved");
  // Index 8, the last of the nine matched bytes. One byte is swapped for another, so the length
  // and everything after it stay as they were.
  at[singles.size() - 1] = 0x08;
  return bytes;
}

struct UnreadableSave {
  const char* name;
  std::vector<unsigned char> bytes;
};

// Save files that hold no record, each wrong in its own way.
std::vector<UnreadableSave> UnreadableSaves() {
  // One sound save serves two of the cases, its first half and a copy with one type changed, so
  // each is wrong in just the way its name says.
  const auto good = SaveOf(SomeProgress());
  return {
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
      {"cut short", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
      {"another class", ReadFileBytes(TOWNCAT_SOURCE_DIR "/tests/fixtures/nrbf/sample.bin")},
      {"member of another type", WithFoodAsInt32(good)},
  };
}

TEST_F(UserDataServiceTest, UnreadableFileIsKeptAsideAndTheRecordStartsAfresh) {
  // Made before the loop, because SaveOf leaves a sound Data.ws behind; each round then writes its
  // own bytes over it.
  const auto cases = UnreadableSaves();
  // The bytes of each case so far. After the third round three files are expected, and each must
  // still match an entry here, so a later one cannot have replaced an earlier one.
  std::vector<std::vector<unsigned char>> keptSoFar;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(SavePath(), c.bytes);

    EXPECT_EQ(Load("OnInitializeFail"), UserData());
    const auto damaged = DamagedFiles();
    // Several cases can fall within the same second, so the time stamp alone would not keep their
    // names apart.
    ASSERT_EQ(damaged.size(), keptSoFar.size() + 1) << "each damaged file is kept under a name of its own";
    keptSoFar.push_back(c.bytes);
    for (const auto& file : damaged) {
      const auto kept = ReadFileBytes(file);
      EXPECT_NE(std::find(keptSoFar.begin(), keptSoFar.end(), kept), keptSoFar.end()) << file << " changed";
    }
    // Ties the two together: the file that holds this case's bytes must be one that the log names.
    EXPECT_TRUE(std::any_of(damaged.begin(), damaged.end(), [&](const std::string& file) {
      return ReadFileBytes(file) == c.bytes && Logged(file);
    })) << "the kept file holds the damaged bytes and the log names it";
  }
}

// A save file a player brings is read as the game's own is; what it cannot take says why.
TEST_F(UserDataServiceTest, ABroughtSaveFileThatHoldsNoRecordIsRefusedSayingWhy) {
  // An empty reason means that the wording is left open and any message will do. 16u << 20 is
  // 16777216, so the second case is one byte over the limit.
  std::vector<std::pair<UnreadableSave, std::string>> cases = {
      {{"empty", {}}, "the file is empty"},
      {{"too large", std::vector<unsigned char>((16u << 20) + 1, 0)}, "larger than 16777216 bytes"}};
  for (UnreadableSave& save : UnreadableSaves()) cases.push_back({save, ""});  // the reader's own words
  for (const auto& [save, why] : cases) {
    SCOPED_TRACE(save.name);
    try {
      UserDataService::ReadSaveFile(save.bytes);
      ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& refused) {
      EXPECT_FALSE(std::string(refused.what()).empty());
      if (!why.empty()) {
        EXPECT_EQ(refused.what(), why);
      }
    }
  }
  // Shows that the refusals come from the files: a sound save is still taken.
  EXPECT_EQ(UserDataService::ReadSaveFile(SaveOf(SomeProgress())), SomeProgress());
}

TEST_F(UserDataServiceTest, FailedSaveKeepsTheOldFileAndTheRecord) {
  Save(SomeProgress());
  const auto before = ReadFileBytes(SavePath());
  UserDataService service;
  service.Initialize([] {});
  // Differs from the 2,000,000,000 on disk, so the file and the record can be told apart after the
  // failure.
  service.record.MoneyAmount = 1;
  {
    // A full disk (or a read-only folder) fails every write: no new file to rename over the old one.
    const testsupport::FileSizeLimit diskFull;
    // A failed save is told in the log and not thrown, here and in Dispose, so the game can play
    // on or shut down as usual.
    EXPECT_NO_THROW(service.SaveProgress());
    EXPECT_NO_THROW(service.Dispose());
  }
  EXPECT_EQ(ReadFileBytes(SavePath()), before);
  EXPECT_EQ(service.record.MoneyAmount, 1);
  EXPECT_TRUE(Logged("progress not saved: cannot write " + SavePath() + ": write: File too large"))
      << "with the reason";
  for (const auto& entry : fs::directory_iterator(fs::path(SavePath()).parent_path()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "left behind: " << entry.path();

  // The limit ended with its block. The same service can now save what it kept in memory, so one
  // failed save does not stop the later ones.
  service.SaveProgress();
  EXPECT_EQ(Load("Not fail").MoneyAmount, 1);
}

}  // namespace
