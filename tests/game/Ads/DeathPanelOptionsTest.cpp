// The death panel offers the advertisement revive only while one can be shown; starting
// again is always there.
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/hud/DeathPanelOptions.h"
#include "tests/game/Ads/AdsTestWorld.h"

namespace adstest {
namespace {

class DeathPanel : public AdsTestWorld {
 protected:
  DeathPanel() {
    manager = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    manager->rewardId = "rewarded-unit";
    engine::GameObject* panel = world.CreateObject("DeathPanel");
    options = panel->AddComponent<DeathPanelOptions>();
    options->adRevive = world.CreateObject("Revive", &panel->transform());
  }

  AdsManager* manager = nullptr;
  DeathPanelOptions* options = nullptr;
};

TEST_F(DeathPanel, TheAdvertisementReviveShowsOnlyWhileOneIsReady) {
  Frames(1);
  EXPECT_FALSE(options->adRevive->activeSelf()) << "nothing loaded yet";
  Frames(3);
  ASSERT_TRUE(manager->IsRewardedReady());
  EXPECT_TRUE(options->adRevive->activeSelf());

  config.failLoad = true;  // the next load fails: no advertisement to be had
  Apply();
  manager->ShowRewarded([] {});
  Frames(kShowFrames);
  EXPECT_FALSE(manager->IsRewardedReady());
  EXPECT_FALSE(options->adRevive->activeSelf());
}

}  // namespace
}  // namespace adstest
