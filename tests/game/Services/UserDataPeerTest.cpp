// Saves cross between a real .NET runtime and us: Debian's mono runs the record's C#
// twin (tests/peer/UserDataPeer.cs), compiled into the build folder. Without mono
// these tests say they skipped.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "game/save/UserDataService.h"
#include "support/Process.h"
#include "support/TestDataFolder.h"
#include "tests/game/Services/UserDataPrinting.h"
#include "tests/game/Skins/ShopFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kCompiler = "/usr/bin/mcs";
const std::string kRuntime = "/usr/bin/mono";
const std::string kPeer = TOWNCAT_BINARY_DIR "/peer/TownCat.exe";
// Both sources go into one program, and a change to either one calls for a new build.
const std::vector<std::string> kPeerSources = {TOWNCAT_SOURCE_DIR "/tests/peer/UserDataPeer.cs",
                                               TOWNCAT_SOURCE_DIR "/tests/peer/GraphSample.cs"};
// Mono prints in the locale's encoding; skin names are UTF-8.
const std::map<std::string, std::string> kUtf8 = {{"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}};

// Current means that the program exists and neither source is newer; equal times count as current.
// The error code turns a missing program into a plain "no", since that is the normal first build,
// while a missing source throws.
bool PeerIsCurrent() {
  std::error_code missing;
  const auto built = fs::last_write_time(kPeer, missing);
  if (missing) return false;
  for (const auto& source : kPeerSources)
    if (fs::last_write_time(source) > built) return false;
  return true;
}

// Builds the peer once for all test processes; a parallel run renames its own copy into place.
testsupport::ProcessResult BuildPeer() {
  // Exit code 0 with no output stands for a build that was not needed, so the caller has a single
  // result to check.
  if (PeerIsCurrent()) return {0, ""};
  fs::create_directories(fs::path(kPeer).parent_path());
  // The process id keeps parallel compilers off each other's output. The rename stays within one
  // folder and swaps the finished program in as a single step, so no process runs a half-written
  // one.
  const std::string own = kPeer + "." + std::to_string(::getpid());
  std::vector<std::string> arguments = {"-out:" + own};
  arguments.insert(arguments.end(), kPeerSources.begin(), kPeerSources.end());
  auto result = testsupport::RunProcess(kCompiler, arguments);
  if (result.exitCode == 0) fs::rename(own, kPeer);
  return result;
}

// Turns the peer's key=value lines into a record. "Skin" comes once for each skin and is appended
// in order; the other keys set one number each. A key that was not printed keeps a new record's
// default, and an unknown key is passed over.
UserData Parse(const std::string& printed) {
  UserData record;
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    // Splits at the first '=', so a value may contain more of them. A line without one becomes
    // both key and value, because npos + 1 wraps round to 0.
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "CurrentFoodAmount") record.CurrentFoodAmount = std::strtof(value.c_str(), nullptr);
    if (key == "CurrentWaterAmount") record.CurrentWaterAmount = std::strtof(value.c_str(), nullptr);
    if (key == "CurrentSleepAmount") record.CurrentSleepAmount = std::strtof(value.c_str(), nullptr);
    if (key == "Skin") record.UnlockedSkins.push_back(value);
    if (key == "CurrentSkin") record.CurrentSkin = std::stoi(value);
    if (key == "MoneyAmount") record.MoneyAmount = std::stoi(value);
    if (key == "CurrentQuest") record.CurrentQuest = std::stoi(value);
    if (key == "Tutorial") record.Tutorial = std::stoi(value);
  }
  return record;
}

// Each value differs from a new record's default, so a member lost on the way shows. The three
// fractions are exact in binary and survive being printed and read again, and CurrentSkin 4 points
// at the last of the five skins.
UserData Exchanged() {
  UserData record;
  record.CurrentFoodAmount = 12.5f;
  record.CurrentWaterAmount = 0.25f;
  record.CurrentSleepAmount = 99.75f;
  // The space after \xA9 matters: a hex escape swallows whatever hex digits follow it.
  record.UnlockedSkins = {"GingerSkin", "Caf\xC3\xA9 Skin", "Ninja Skin", "Tabby", "Fifth"};
  record.CurrentSkin = 4;
  record.MoneyAmount = 1234;
  record.CurrentQuest = 3;
  record.Tutorial = 1;
  return record;
}

// To be called from SetUp. The skip and the failed assertion return from this function only, but
// GoogleTest looks for either after SetUp and then leaves the test body out.
void RequirePeer() {
  if (!fs::exists(kCompiler) || !fs::exists(kRuntime))
    GTEST_SKIP() << "skipped: mono is not installed (" << kCompiler << ", " << kRuntime << ")";
  const auto build = BuildPeer();
  ASSERT_EQ(build.exitCode, 0) << build.output;
}

std::string SavePath() { return testsupport::TestDataFolder() + "/Data.ws"; }

class UserDataPeer : public testing::Test {
 protected:
  void SetUp() override {
    RequirePeer();
    // Starts from no save, so a file found later was written by the test itself.
    testsupport::ClearTestDataFolder();
  }
};

TEST_F(UserDataPeer, RuntimeReadsOurSave) {
  UserDataService service;
  // Needed even with nothing to load: a service that has not loaded the file does not write it.
  service.Initialize([] {});
  service.record = Exchanged();
  service.SaveProgress();

  const auto read = testsupport::RunProcess(kRuntime, {kPeer, "read", SavePath()}, kUtf8);
  ASSERT_EQ(read.exitCode, 0) << read.output;
  EXPECT_EQ(Parse(read.output), Exchanged()) << read.output;
}

TEST_F(UserDataPeer, WeReadTheRuntimesSave) {
  const UserData expected = Exchanged();
  // The order is food, water, sleep, chosen skin, money, quest and tutorial, and the numbers must
  // agree with Exchanged. The skins come last because there can be any number of them.
  std::vector<std::string> arguments = {kPeer, "write", SavePath(), "12.5", "0.25", "99.75", "4", "1234", "3", "1"};
  arguments.insert(arguments.end(), expected.UnlockedSkins.begin(), expected.UnlockedSkins.end());
  const auto write = testsupport::RunProcess(kRuntime, arguments, kUtf8);
  ASSERT_EQ(write.exitCode, 0) << write.output;

  UserDataService service;
  service.Initialize([] {});
  EXPECT_EQ(service.record, expected);
}

// The skin shop's purchases and choice, written by the shop itself, cross both ways.
class ShopSavePeer : public skinstest::SkinShop {
 protected:
  void SetUp() override { RequirePeer(); }
};

TEST_F(ShopSavePeer, RuntimeReadsTwoSkinsBoughtAndOneChosen) {
  Open(skinstest::Saved(200));
  // The shop opens on skin 0. Two steps forward buy Skin1 and Skin2, one step back chooses index
  // 1, and the prices of 50 and 80 leave 70 of the 200.
  shop->SwitchToNext();
  shop->UnlockCurrentSkin();
  shop->SwitchToNext();
  shop->UnlockCurrentSkin();
  shop->SwitchToPrevious();
  shop->SelectCurrentSkin();
  // Comes before the peer runs, since the peer sees only what is in the file.
  Leave();

  const auto read = testsupport::RunProcess(kRuntime, {kPeer, "read", SavePath()}, kUtf8);
  ASSERT_EQ(read.exitCode, 0) << read.output;
  const UserData seen = Parse(read.output);
  EXPECT_EQ(seen.UnlockedSkins, (std::vector<std::string>{"Skin1", "Skin2"})) << read.output;
  EXPECT_EQ(seen.CurrentSkin, 1);
  EXPECT_EQ(seen.MoneyAmount, 200 - 50 - 80);
}

TEST_F(ShopSavePeer, TheShopOpensOnTheRuntimesPurchasesAndChoice) {
  testsupport::ClearTestDataFolder();
  // The purchases are listed as Skin3, then Skin1, so the shop has to unlock by name and not by
  // position: 1 and 3 are open, 2 is not.
  const auto write = testsupport::RunProcess(
      kRuntime, {kPeer, "write", SavePath(), "100", "100", "100", "3", "70", "0", "0", "Skin3", "Skin1"}, kUtf8);
  ASSERT_EQ(write.exitCode, 0) << write.output;
  // Loads only now, once the peer's file is in place.
  service.Initialize([] {});
  ASSERT_EQ(service.record.UnlockedSkins, (std::vector<std::string>{"Skin3", "Skin1"}));
  OpenAsSaved();
  EXPECT_EQ(shop->currentSkinIndex, 3) << "the chosen skin on the stage";
  EXPECT_EQ(shop->MoneyAmount(), 70);
  EXPECT_TRUE(Skin(1).isUnlocked);
  EXPECT_FALSE(Skin(2).isUnlocked);
  EXPECT_TRUE(Skin(3).isUnlocked);
}

}  // namespace
