// Save files a real .NET runtime wrote (tests/peer/UserDataPeer.cs, "fixtures" mode):
// we read each, and for the same record we write the very same bytes.
#include <gtest/gtest.h>

#include "engine/serialization/Formatter.h"
#include "game/save/UserDataCodec.h"
#include "support/FileBytes.h"
#include "tests/game/Services/UserDataPrinting.h"

namespace {

const std::string kSaves = TOWNCAT_SOURCE_DIR "/tests/fixtures/saves/";

UserData WithSkins() {
  UserData record;
  record.CurrentFoodAmount = 42.5f;
  record.CurrentWaterAmount = 7.25f;
  record.CurrentSleepAmount = 0;
  record.UnlockedSkins = {"GingerSkin", "TabbySkin", "Ninja Skin"};
  record.CurrentSkin = 2;
  record.MoneyAmount = 1234;
  record.CurrentQuest = 3;
  record.Tutorial = 1;
  return record;
}

// Written over a longer record without truncating the file, as the game's first saves did.
UserData BeforeTheStaleTail() {
  UserData record;
  record.CurrentFoodAmount = 55.5f;
  record.MoneyAmount = 80;
  record.CurrentSkin = 1;
  record.UnlockedSkins = {"TabbySkin"};
  return record;
}

UserData Read(const std::vector<unsigned char>& bytes) {
  return UserDataCodec::FromGraph(engine::nrbf::Formatter().Deserialize(bytes));
}

std::vector<unsigned char> Write(const UserData& record) {
  return engine::nrbf::Formatter().Serialize(UserDataCodec::ToGraph(record));
}

TEST(UserDataFixtures, ReadsWhatTheRuntimeWrote) {
  EXPECT_EQ(Read(testsupport::ReadFileBytes(kSaves + "default.ws")), UserData());
  EXPECT_EQ(Read(testsupport::ReadFileBytes(kSaves + "skins.ws")), WithSkins());
  EXPECT_EQ(Read(testsupport::ReadFileBytes(kSaves + "stale-tail.ws")), BeforeTheStaleTail());
}

TEST(UserDataFixtures, WritesWhatTheRuntimeWrites) {
  EXPECT_EQ(Write(UserData()), testsupport::ReadFileBytes(kSaves + "default.ws"));
  EXPECT_EQ(Write(WithSkins()), testsupport::ReadFileBytes(kSaves + "skins.ws"));
  const auto stale = testsupport::ReadFileBytes(kSaves + "stale-tail.ws");
  const auto written = Write(BeforeTheStaleTail());
  ASSERT_LT(written.size(), stale.size());
  EXPECT_TRUE(std::equal(written.begin(), written.end(), stale.begin())) << "the file up to its end record";
}

}  // namespace
