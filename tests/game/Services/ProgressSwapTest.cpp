// A save file a player uploads while the game runs: taken over, the game plays on from
// start-up on it; one that holds no record changes nothing, not even the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Formatter.h"
#include "game/economy/Wallet.h"
#include "game/save/ProgressSwap.h"
#include "game/save/UserDataCodec.h"
#include "game/save/UserDataService.h"
#include "support/FileBytes.h"
#include "tests/game/Services/UserDataPrinting.h"
#include "tests/game/StartedGame.h"

namespace {

namespace fs = std::filesystem;

// The game's own save file, the one an upload replaces.
std::string SaveFileOnDisk() { return testsupport::TestDataFolder() + "/Data.ws"; }

// Gives up after ten frames, so that a start that never reaches the scene fails instead of
// hanging.
void PlayUntilTheTown(engine::Application& app) {
  for (int frame = 0; frame < 10 && app.scenes().activeSceneName() != "Game"; ++frame) app.Frame();
  ASSERT_EQ(app.scenes().activeSceneName(), "Game");
  // The scene has only just become active; one more frame lets it run before a test looks inside.
  app.Frame();
}

// A file kept aside has the full save name plus a suffix, as in "Data.ws.before-upload-". The dot
// that ends the prefix keeps Data.ws itself from matching.
bool AnythingKeptAside() {
  for (const auto& entry : fs::directory_iterator(testsupport::TestDataFolder()))
    if (entry.path().filename().string().starts_with("Data.ws.")) return true;
  return false;
}

TEST(ProgressSwap, AnUploadedSaveFileIsPlayedOnFromStartUp) {
  const auto app = StartedGame();
  PlayUntilTheTown(*app);
  UserData brought;
  // A new game starts with 50 and no skins, so 777 and the tabby skin can only have come from the
  // upload.
  brought.MoneyAmount = 777;
  brought.UnlockedSkins = {"TabbySkin"};
  const auto bytes = engine::nrbf::Formatter().Serialize(UserDataCodec::ToGraph(brought));

  const UploadOutcome outcome = TakeOverUpload(*app, bytes, "Data.ws");
  EXPECT_TRUE(outcome.loaded);
  EXPECT_EQ(outcome.message, "Playing on from 'Data.ws'.");
  EXPECT_EQ(app->scenes().activeSceneName(), app->scenes().buildList().front()) << "from start-up";
  PlayUntilTheTown(*app);
  EXPECT_EQ(app->appContainer().Resolve<Wallet>().Amount(), 777);
  auto& progress = app->appContainer().Resolve<UserDataService>();
  // Saved again before the file is read, so the skins have travelled from the upload through the
  // running game's record and back to disk.
  progress.SaveProgress();
  EXPECT_EQ(UserDataService::ReadSaveFile(testsupport::ReadFileBytes(SaveFileOnDisk())).UnlockedSkins,
            brought.UnlockedSkins);
  EXPECT_TRUE(AnythingKeptAside()) << "the progress it replaced";
}

TEST(ProgressSwap, AnUploadThatHoldsNoRecordChangesNothing) {
  const auto app = StartedGame();
  PlayUntilTheTown(*app);
  auto& progress = app->appContainer().Resolve<UserDataService>();
  progress.SaveProgress();
  const auto before = testsupport::ReadFileBytes(SaveFileOnDisk());
  const UserData record = progress.record;
  // Kept to compare the address later: the same object means the scene still stands.
  const engine::GameObject* player = app->world().FindWithTag("Player");

  const std::vector<unsigned char> notes = {'h', 'i', '\n'};
  // The name carries a raw escape byte, which a terminal would obey; the message has to spell it
  // out as visible characters. The 104 in the message is 'h', the first byte, read where a record
  // type belongs.
  const UploadOutcome outcome = TakeOverUpload(*app, notes, "notes\x1b[2J.txt");
  EXPECT_FALSE(outcome.loaded);
  EXPECT_EQ(
      outcome.message,
      "'notes\\x1b[2J.txt' is not a Town Cat save file (unknown record type 104 at byte 0). Nothing was changed.");
  EXPECT_EQ(app->world().FindWithTag("Player"), player) << "the scene was not loaded again";
  EXPECT_EQ(progress.record, record);
  EXPECT_EQ(testsupport::ReadFileBytes(SaveFileOnDisk()), before);
  EXPECT_FALSE(AnythingKeptAside());
}

}  // namespace
