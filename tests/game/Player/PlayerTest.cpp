// The player's cat made from its template at the spawn point, its needs restored from the
// saved record and saved again when it goes, its blows passed on; the player's camera rig.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraRig.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Quat.h"
#include "engine/platform/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "game/GameTypes.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerInstaller.h"
#include "game/save/UserDataService.h"
#include "support/TestDataFolder.h"
#include "tests/game/Needs/NeedsWorld.h"

namespace {

using engine::TouchInput;
using needstest::EventLog;

// Builds the player as the game does: app-wide services in one container, and a child container
// for the scene that falls back on it. Members are destroyed in reverse order, so the scene
// container goes first, then the world with the player, and the save service in app outlives them
// both.
class PlayerObject : public testing::Test {
 protected:
  void SetUp() override {
    // Component types are registered before MakePlayer asks for the template, since a template
    // copy has to know the type of each component.
    RegisterGameTypes();
    engine::ProjectSettings::Load(assets);  // the layer names the cat's template uses
    // Cleared before Initialize, so that a record saved by an earlier test is not loaded here.
    testsupport::ClearTestDataFolder();
    service.Initialize([] {});  // as start-up does: only a loaded record is saved
    spawn = world.CreateObject("PlayerSpawn");
    // A yaw of 90 degrees turns the forward direction from +Z to +X, a turn that a player left at
    // its default rotation would not show.
    spawn->transform().SetPositionAndRotation({3, 0, 4}, engine::Quat::Euler(0, 90, 0));
  }

  // What the game scene's installer does when the scene's container is built.
  Player& MakePlayer() {
    auto* installer = world.CreateObject("Installers")->AddComponent<PlayerInstaller>();
    // The installer reads its spawn point and template while it installs the bindings, so both are
    // set first.
    installer->spawnPoint = &spawn->transform();
    installer->player = &assets.GetTemplate("Player");
    installer->InstallBindings(scene);
    // By the time this returns the player exists, stands in the world and has announced its needs.
    // Tests that change the record or listen for the announcement must do so before calling
    // MakePlayer.
    return scene.Resolve<Player>();
  }

  engine::Assets assets{TOWNCAT_ASSETS_DIR};
  engine::Container app;
  UserDataService& service = app.BindInterfacesAndSelfTo<UserDataService>();
  engine::World world;
  engine::Container scene{&app};
  engine::GameObject* spawn = nullptr;
};

// One saved record: the three need levels out of 100, and a name that becomes part of the test's
// name.
struct SavedCase {
  const char* name;
  float food, water, sleep;
};
// GoogleTest finds this by argument lookup and prints the case's name on failure instead of the
// raw bytes of the struct.
void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.name; }

class SavedNeeds : public PlayerObject, public testing::WithParamInterface<SavedCase> {};

// A full round trip: the record goes into the player, the player's changed needs go back into the
// record, and a second service reads them from storage.
TEST_P(SavedNeeds, ComeBackAnnouncedAndGoBackWhenThePlayerGoes) {
  const SavedCase& c = GetParam();
  service.record.CurrentFoodAmount = c.food;
  service.record.CurrentWaterAmount = c.water;
  service.record.CurrentSleepAmount = c.sleep;
  // Created before the player, because the needs are announced while it is being made and a later
  // log would miss them.
  EventLog log;
  Player& player = MakePlayer();
  // Builds the text an EventLog entry must match exactly. std::to_string prints six decimals, so
  // 42.5 gives "food 42.500000/100.000000".
  const auto amount = [](const char* need, float level) {
    return std::string(need) + " " + std::to_string(level) + "/" + std::to_string(100.0f);
  };
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{amount("food", c.food), amount("water", c.water), amount("sleep", c.sleep)}))
      << "announced once, while the player is being made";
  EXPECT_EQ(player.needs->CurrentFoodAmount(), c.food);
  EXPECT_EQ(player.needs->CurrentWaterAmount(), c.water);
  EXPECT_EQ(player.needs->CurrentSleepAmount(), c.sleep);

  // Each need moves off its saved value (also from 0), so that each must be saved.
  const auto changed = [](float level) { return level / 2 + 1; };
  // Halving and adding one takes 100 to 51, 42.5 to 22.25 and 0 to 1. Only a level of 2 would stay
  // the same, and no case uses it.
  player.needs->SetCurrentFoodAmount(changed(c.food));
  player.needs->SetCurrentWaterAmount(changed(c.water));
  player.needs->SetCurrentSleepAmount(changed(c.sleep));
  // Disabling the player asks for a save, AutoSave starts it, and the wait lets the background
  // write finish. Reading back any earlier could find the old record.
  player.gameObject().SetActive(false);
  service.AutoSave(0);  // the end of the frame: saves only when asked to
  service.WaitForBackgroundSaves();
  // A fresh service loads from storage, so these checks cannot pass on values that are merely
  // still in the first service's memory.
  UserDataService reloaded;
  reloaded.Initialize([] {});
  EXPECT_EQ(reloaded.record.CurrentFoodAmount, changed(c.food)) << "a save asked for when the player was disabled";
  EXPECT_EQ(reloaded.record.CurrentWaterAmount, changed(c.water));
  EXPECT_EQ(reloaded.record.CurrentSleepAmount, changed(c.sleep));
}

// Each need is wrong in its own way: not a number becomes 100, -5 is raised to 0 and 250 is
// lowered to 100. The record is edited after SetUp has loaded it, so the bad values reach the
// player directly.
TEST_F(PlayerObject, SavedNeedsThatMakeNoSenseAreBroughtIntoRange) {
  service.record.CurrentFoodAmount = std::nanf("");
  service.record.CurrentWaterAmount = -5;
  service.record.CurrentSleepAmount = 250;
  std::vector<std::string> warnings;
  // The sink captures a local vector by reference, so it is removed again before the test ends.
  // Lines of other levels are ignored, which keeps the count at one per mended need.
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  Player& player = MakePlayer();
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(player.needs->CurrentFoodAmount(), 100) << "not a number: full, as on a first run";
  EXPECT_EQ(player.needs->CurrentWaterAmount(), 0);
  EXPECT_EQ(player.needs->CurrentSleepAmount(), 100);
  EXPECT_EQ(warnings.size(), 3u) << "one warning each";
  EXPECT_EQ(service.record.CurrentFoodAmount, 100) << "the record is mended too";
}

// Nothing disables the player here, so the service itself must fetch the current needs when it
// saves. The reload follows without a wait, which requires SaveProgress to have finished writing
// when it returns.
TEST_F(PlayerObject, EverySaveOfTheServiceTakesTheCurrentNeeds) {
  Player& player = MakePlayer();
  world.Step(0.02f);
  player.needs->SetCurrentWaterAmount(33);
  service.SaveProgress();
  UserDataService reloaded;
  reloaded.Initialize([] {});
  EXPECT_EQ(reloaded.record.CurrentWaterAmount, 33) << "saved while the player still plays";
}

// The last function turns the case name into the suffix of the test name, so names must be unique
// and keep to letters, digits and underscores. The starved case checks that a saved 0 comes back
// as 0 and is not taken for a missing value.
INSTANTIATE_TEST_SUITE_P(Records, SavedNeeds,
                         testing::Values(SavedCase{"FirstRun", 100, 100, 100}, SavedCase{"Mixed", 42.5f, 7, 63},
                                         SavedCase{"StarvedBeforeTheReload", 0, 30, 30}),
                         [](const auto& p) { return std::string(p.param.name); });

// The player must copy the spawn point's position and rotation without becoming its child. A dot
// product above 0.999 allows about 2.5 degrees of error.
TEST_F(PlayerObject, MadeOnceAtTheSpawnPointAndBound) {
  Player& player = MakePlayer();
  EXPECT_EQ(world.FindObjectsOfType<Player>().size(), 1u);
  EXPECT_EQ(player.gameObject().tag, "Player");
  EXPECT_EQ(player.transform().parent(), nullptr);
  EXPECT_LT(glm::length(player.transform().position() - glm::vec3(3, 0, 4)), 1e-4f);
  EXPECT_GT(glm::dot(player.transform().forward(), glm::vec3(1, 0, 0)), 0.999f) << "turned like the spawn point";
  EXPECT_NE(player.gameObject().GetComponent<NeedsController>(), nullptr);
  EXPECT_NE(player.gameObject().GetComponent<CatUserInput>(), nullptr);
}

TEST_F(PlayerObject, FillingTopsUpFoodSleepWaterInThatOrderEvenWhenFull) {
  Player& player = MakePlayer();
  world.Step(0.02f);
  player.needs->SetCurrentWaterAmount(3);
  player.needs->SetCurrentSleepAmount(40);
  // Created after the levels are changed, so that it holds just what FillNeeds raises. Food was
  // not lowered, yet it still has to be announced.
  EventLog log;
  player.FillNeeds();
  const auto full = [](const char* need, float maximum) {
    return std::string(need) + " " + std::to_string(maximum) + "/" + std::to_string(maximum);
  };
  EXPECT_EQ(log.entries, (std::vector<std::string>{full("food", player.needs->maxFoodAmount),
                                                   full("sleep", player.needs->maxSleepAmount),
                                                   full("water", player.needs->maxWaterAmount)}));
}

// Starts from both an empty need and a fatal blow, since Revive has to undo the two: health and
// the death reason in the controller, and the levels in the needs.
TEST_F(PlayerObject, ARevivedCatIsAliveAtFullHealthWithItsNeedsFilled) {
  Player& player = MakePlayer();
  world.Step(0.02f);
  player.needs->SetCurrentFoodAmount(0);
  player.ReceiveDamage(9999);
  // Stops the test if the blow did not kill, because reviving a living cat would prove nothing.
  ASSERT_FALSE(player.controller->IsAlive());
  player.Revive();
  EXPECT_TRUE(player.controller->IsAlive());
  EXPECT_EQ(player.controller->DeathReason(), "");
  EXPECT_FLOAT_EQ(player.controller->currentHealth, player.controller->maxHealth);
  EXPECT_EQ(player.needs->CurrentFoodAmount(), player.needs->maxFoodAmount);
}

// Damage given to the Player arrives at the controller unscaled: 7 in, 7 off the health.
TEST_F(PlayerObject, BlowsReachTheCatsHealth) {
  Player& player = MakePlayer();
  world.Step(0.02f);
  player.ReceiveDamage(7);
  EXPECT_FLOAT_EQ(player.controller->currentHealth, player.controller->maxHealth - 7.0f);
}

// Adds a camera rig to the player's scene: an orbiting camera and a look-at camera, with
// PlayerCamera switching between them. The orbit camera starts live because its priority of 11
// beats 10.
class PlayerCameraRig : public PlayerObject {
 protected:
  void SetUp() override {
    // The base set-up comes first, as MakePlayer needs its types, layers, service and spawn point.
    PlayerObject::SetUp();
    TouchInput::RegisterButton("Camera");
    // These axis names are keys, spelled exactly as the tests below write to them; a change in one
    // place must be made in the others.
    TouchInput::RegisterAxis("HorizontalJoysitckCamera");
    TouchInput::RegisterAxis("VerticalJoysitckCamera");
    Player& player = MakePlayer();
    engine::GameObject* rig = world.CreateObject("CameraRig");
    orbit = rig->AddComponent<engine::FreeLookCamera>();
    orbit->priority = 11;
    look = world.CreateObject("LookAtCamera", &rig->transform())->AddComponent<engine::LookAtCamera>();
    look->priority = 10;
    camera = rig->AddComponent<PlayerCamera>();
    camera->cameraLookingAtObject = look;
    // The component was added to the rig by hand, so its dependencies are injected by hand too.
    // The player must already be bound in the scene container, and the look-at camera assigned.
    scene.Inject(*camera);
    cat = &player.transform();
    // The first frame lets the camera code start up, so tests begin with the rig locked on the
    // cat.
    world.Step(kFrame);
  }

  // A frame runs between press and release so that both are seen, and another afterwards so that
  // the result is in place when this returns.
  void TapCamera() {
    TouchInput::PressButton("Camera");
    world.Step(kFrame);
    TouchInput::ReleaseButton("Camera");
    world.Step(kFrame);
  }

  static constexpr float kFrame = 0.02f;
  engine::FreeLookCamera* orbit = nullptr;
  engine::LookAtCamera* look = nullptr;
  PlayerCamera* camera = nullptr;
  engine::Transform* cat = nullptr;
};

// Both cameras follow and look at the cat. Locked means a maximum speed of 0 on both axes, which
// leaves the input nothing to turn them with.
TEST_F(PlayerCameraRig, StartsLockedBehindTheCat) {
  EXPECT_EQ(orbit->follow.get(), cat);
  EXPECT_EQ(orbit->lookAt.get(), cat);
  EXPECT_EQ(look->follow.get(), cat);
  EXPECT_EQ(look->lookAt.get(), cat);
  EXPECT_TRUE(camera->IsLocked());
  EXPECT_EQ(orbit->xAxis.maxSpeed, 0);
  EXPECT_EQ(orbit->yAxis.maxSpeed, 0);
}

// Three interactions are raised, not one, to show that the camera toggles back and forth. The rig
// picks its live camera during a step, hence the step after each.
TEST_F(PlayerCameraRig, EachInteractionSwapsTheLiveCamera) {
  auto& rig = world.Get<engine::CameraRig>();
  EXPECT_EQ(rig.liveCamera(), orbit);
  const engine::VirtualCamera* expected[] = {look, orbit, look};
  for (const engine::VirtualCamera* live : expected) {
    NeedsController::onCatInteract.Raise();
    world.Step(kFrame);
    EXPECT_EQ(rig.liveCamera(), live);
  }
}

TEST_F(PlayerCameraRig, CameraButtonUnlocksOnlyTheOrbitAndLocksAgain) {
  // Unlocking must bring back the speed a newly made camera has, so the expected value is read
  // from one instead of being written as a number.
  const float xSpeed = engine::FreeLookCamera().xAxis.maxSpeed;
  TapCamera();
  EXPECT_FALSE(camera->IsLocked());
  EXPECT_EQ(orbit->xAxis.maxSpeed, xSpeed);
  EXPECT_EQ(orbit->yAxis.maxSpeed, 0) << "the height stays locked";
  orbit->xAxis.value = 120;  // the player has turned the camera round to the cat's side
  TapCamera();
  EXPECT_TRUE(camera->IsLocked());
  EXPECT_EQ(orbit->xAxis.maxSpeed, 0);
  // Sixty frames of 0.02 make 1.2 seconds, within which the heading must come back from 120 to
  // within 5 degrees of 0.
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_NEAR(orbit->xAxis.value, 0, 5) << "locking turns the camera back behind the cat";
}

// Touch values are added as they are, not scaled by frame time or axis speed: 5 moves x by 5 even
// when locked, where the maximum speed is 0.
TEST_F(PlayerCameraRig, TouchAxesMoveBothAxesRawLockedOrNot) {
  for (bool unlocked : {false, true}) {
    if (unlocked) TapCamera();
    const float x = orbit->xAxis.value, y = orbit->yAxis.value;
    TouchInput::SetAxisValue("HorizontalJoysitckCamera", 5);
    TouchInput::SetAxisValue("VerticalJoysitckCamera", -0.25f);
    world.Step(kFrame);
    // Set back to 0 after one frame; otherwise the frames inside TapCamera would add the values
    // again.
    TouchInput::SetAxisValue("HorizontalJoysitckCamera", 0);
    TouchInput::SetAxisValue("VerticalJoysitckCamera", 0);
    EXPECT_NEAR(orbit->xAxis.value, x + 5, 1e-3f) << (unlocked ? "unlocked" : "locked");
    EXPECT_NEAR(orbit->yAxis.value, y - 0.25f, 1e-3f);
    // A recentering in progress would pull the heading away from the value just set.
    EXPECT_FALSE(orbit->recenterToTargetHeading.isRecentering());
  }
}

}  // namespace
