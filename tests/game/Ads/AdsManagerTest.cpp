// The long-lived ad manager: its wrappers once the advertising service is ready, requests
// made before that, one manager per run across scene loads, and the money button.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "game/GameTypes.h"
#include "game/ads/AdsManager.h"
#include "game/economy/MoneyReward.h"
#include "tests/game/Ads/AdsTestWorld.h"
#include "tests/game/Money/MoneyScene.h"

namespace adstest {
namespace {

// Drives the ad manager through a stepped world, from requests made before its wrappers exist to
// the reward a money button pays out. The ids are filled in before the first step, because the
// wrappers are made from them during the frames that follow. Rewarded requests that come too early
// wait for a limited time, while interstitial ones answer their caller at once. The money button
// cases run in a world of their own and judge the result by the wallet's balance.
AdsManager* AddManager(engine::World& world, const std::string& name = "AdsManager") {
  auto* manager = world.CreateObject(name)->AddComponent<AdsManager>();
  manager->rewardId = "rewarded-unit";
  manager->interstitialId = "interstitial-unit";
  manager->bannerId = "banner-unit";
  return manager;
}

using AdsManagerLife = AdsTestWorld;

TEST_F(AdsManagerLife, ARewardedRequestBeforeOneIsReadyIsServedOnceOneLoads) {
  AdsManager* manager = AddManager(world);
  int paid = 0;
  int closed = 0;
  manager->ShowRewarded([&] { ++paid; });  // before the service is even ready
  manager->ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1) << "the interstitial's caller goes on at once";
  Frames(2 * kShowFrames);
  EXPECT_EQ(paid, 1) << "the early tap was kept and its advertisement shown";
  EXPECT_EQ(closed, 1);
}

TEST_F(AdsManagerLife, AnEarlyRequestLapsesWhenNoAdvertisementComes) {
  config.failLoad = true;
  Apply();
  AdsManager* manager = AddManager(world);
  int paid = 0;
  manager->ShowRewarded([&] { ++paid; });
  // The cast drops any fraction of a frame, so the two extra frames make sure the patience has
  // really run out.
  Frames(static_cast<int>(AdsManager::kRequestPatience / kFrame) + 2);
  config.failLoad = false;  // an advertisement to be had from now on
  Apply();
  // Loads by hand, so an advertisement becomes ready that a request still waiting would be shown
  // with.
  manager->rewarded->LoadAd();
  Frames(2 * kShowFrames);
  EXPECT_EQ(paid, 0) << "a request that waited in vain is not shown long after the tap";
}

TEST_F(AdsManagerLife, GameTimeStandsStillUnderAFullScreenAdvertisement) {
  config.showLength = 0.5f;
  Apply();
  AdsManager* manager = AddManager(world);
  Frames(3);
  const double before = world.clock().time;
  manager->ShowInterstitial(nullptr);
  // The showing lasts 0.5 s, or 30 frames: the checks after these two runs of 5 fall inside it,
  // and the 40 frames after them leave about 20 for game time to move on.
  Frames(5);
  engine::Input::SetKeyState(engine::KeyCode::W, true);  // steering blind under the advertisement
  Frames(5);
  EXPECT_TRUE(world.clock().suspended);
  EXPECT_EQ(world.clock().time, before) << "no game time passed while it showed";
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::W)) << "the game hears no input under it";
  Frames(40);
  EXPECT_FALSE(world.clock().suspended) << "closed after its half second of real time";
  EXPECT_GT(world.clock().time, before + 0.1);
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::W)) << "what came meanwhile applies afterwards";
  // Key state is static and outlives this world, so it is released here to keep W from staying
  // down in later tests.
  engine::Input::SetKeyState(engine::KeyCode::W, false);
}

TEST_F(AdsManagerLife, TheTemplateManagerLoadsEveryKindOnceTheServiceIsReady) {
  RegisterGameTypes();
  engine::Assets assets(engine::Assets::DefaultRoot());
  // Instantiate is given no world, yet Frames steps the fixture's, so the test relies on the
  // object landing there.
  engine::GameObject* object = engine::Instantiate(assets.GetTemplate("AdsManager"));
  auto* manager = object->GetComponent<AdsManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->rewarded, nullptr) << "no wrappers before the service is ready";
  Frames(3);  // first run, initialised, loaded
  ASSERT_NE(manager->rewarded, nullptr);
  ASSERT_NE(manager->interstitial, nullptr);
  ASSERT_NE(manager->banner, nullptr);
  EXPECT_EQ(manager->rewarded->id, manager->rewardId);
  EXPECT_EQ(manager->interstitial->id, manager->interstitialId);
  EXPECT_TRUE(manager->rewarded->isAdLoaded);
  EXPECT_TRUE(manager->interstitial->isAdLoaded);
  const auto banners = ads().visibleBanners();
  ASSERT_EQ(banners.size(), 1u) << "the banner shows as soon as it has loaded";
  EXPECT_EQ(banners[0]->unitId(), manager->bannerId);
  // Without this the comparison of the rewarded ids above would also pass if both were empty.
  EXPECT_FALSE(manager->rewardId.empty());
}

TEST_F(AdsManagerLife, OneManagerPerRunKeptAcrossSceneLoads) {
  AdsManager* first = AddManager(world, "First");
  AddManager(world, "Second");  // a scene that carries its own copy
  world.CreateObject("SceneObject");
  Frames(3);
  EXPECT_EQ(AdsManager::instance.get(), first);
  EXPECT_EQ(world.Find("Second"), nullptr) << "the copy destroyed itself";
  EXPECT_EQ(ads().visibleBanners().size(), 1u) << "and never started the service a second time";

  // The same call removes SceneObject and spares First, which shows that the manager is kept on
  // purpose and not merely missed.
  world.DestroyImmediateAll(true);  // the scene unloads
  EXPECT_EQ(world.Find("SceneObject"), nullptr);
  EXPECT_NE(world.Find("First"), nullptr);
  EXPECT_EQ(AdsManager::instance.get(), first);
}

struct MoneyButtonCase {
  friend void PrintTo(const MoneyButtonCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool closeEarly;
  bool buttonGoesFirst;  // the button's scene is gone before the reward arrives
  // The final balance, from a start of 50 and a reward of 10: 60 when paid, 50 when not.
  int expectedMoney;
};

class MoneyButton : public testing::TestWithParam<MoneyButtonCase> {};

const MoneyButtonCase kMoneyButtonCases[] = {
    {"WatchedPaysTheReward", false, false, 60},
    {"ClosedEarlyPaysNothing", true, false, 50},
    {"ButtonGoneBeforeTheRewardPaysNothing", false, true, 50},
};

TEST_P(MoneyButton, ShowMoneyReward) {
  const MoneyButtonCase& c = GetParam();
  moneytest::MoneyScene scene(50);
  engine::AdsConfig config;
  config.loadDelay = 0;
  config.showLength = 0.1f;
  config.closeEarly = c.closeEarly;
  // MoneyScene brings its own world, so the fixture's quick timings are repeated here, before the
  // manager starts any load.
  scene.world.Get<engine::AdService>().SetConfig(config);
  AddManager(scene.world);
  auto* button = scene.Spawn<MoneyReward>("WatchForMoney");
  button->reward = 10;
  for (int i = 0; i < 3; ++i) scene.world.Step(kFrame);

  button->ShowMoneyReward();
  // Destroyed after the request, so the advertisement is already under way and its reward arrives
  // with no button left to pay it.
  if (c.buttonGoesFirst) scene.world.Destroy(&button->gameObject());
  for (int i = 0; i < kShowFrames; ++i) scene.world.Step(kFrame);
  EXPECT_EQ(scene.wallet.Amount(), c.expectedMoney);
}

INSTANTIATE_TEST_SUITE_P(Ads, MoneyButton, testing::ValuesIn(kMoneyButtonCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace adstest
