// The advertising stand-in as the interface's modal overlay: painted over every canvas,
// taking every pointer while a full-screen ad is on show.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/AdPanel.h"
#include "engine/ads/AdService.h"
#include "engine/ads/RewardedAd.h"
#include "tests/engine/ui/PainterFixture.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::OverlayBatch;
using uitest::ExpectRect;
using uitest::MakePainter;
using uitest::Quad;
using uitest::UiWorld;

TEST(AdPanel, CoversTheScreenAndClosesFromItsControl) {
  UiWorld ui;
  ui.Panel("Button", nullptr, UiWorld::At({960, 540}, {1920, 1080}));
  auto& ads = ui.world.Get<engine::AdService>();
  engine::AdsConfig config;
  // No load delay lets the ad arrive within the two steps below, and without automatic closing it
  // stays until the pointer closes it.
  config.loadDelay = 0;
  config.autoClose = false;
  ads.SetConfig(config);
  std::shared_ptr<engine::RewardedAd> ad;
  ads.LoadRewarded("unit", [&](std::shared_ptr<engine::RewardedAd> loaded, auto) { ad = loaded; });
  ui.Step(2);
  ASSERT_TRUE(ad);
  bool rewarded = false;
  ad->Show([&](const engine::AdReward&) { rewarded = true; });
  ui.Step(2);
  ASSERT_NE(ads.showing(), nullptr);

  OverlayBatch batch;
  MakePainter().Paint(ui.world, batch);
  ASSERT_GE(batch.vertices().size(), 12u);
  ExpectRect(Quad(batch, 1), {0, 0, 1920, 1080}, "the panel, over the interface");
  // rfind with start position 0 can match only at the beginning, so a result of 0 means the text
  // starts with this prefix.
  EXPECT_EQ(engine::AdPanel::CountdownText(*ads.showing()).rfind("Reward in ", 0), 0u);

  EXPECT_FALSE(ui.ui().TapElement("Canvas/Button")) << "the interface is covered";
  const glm::vec2 close = engine::AdPanel::CloseRect(ui.ui().screenSize()).center();
  // The press lands in the middle of the screen and only the release is on the close control, so
  // this pair must leave the ad open.
  ui.ui().PointerDown(1, {960, 540});
  ui.ui().PointerUp(1, close);
  EXPECT_NE(ads.showing(), nullptr) << "only a press and release on the close control closes";
  ui.ui().PointerDown(1, close);
  ui.ui().PointerUp(1, close);
  EXPECT_EQ(ads.showing(), nullptr);
  // Callbacks come in a later frame, so a reward given by mistake would show only after more
  // steps.
  ui.Step(2);
  EXPECT_FALSE(rewarded) << "closed before its end";
}

}  // namespace
