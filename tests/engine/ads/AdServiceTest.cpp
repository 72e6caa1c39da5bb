/*
 * Checks loading, showing and closing of rewarded, interstitial and banner ads against a simulated
 * clock. The fixture owns a world, shortens the ad times and steps the world by hand; the
 * callbacks write to a shared log, whose contents and order the tests compare. Results arrive in a
 * frame after the one that caused them, so many tests take one more step before they look. The
 * last test stands apart and reads the configuration from stored settings.
 */
#include "engine/ads/AdService.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/math/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "support/Process.h"

namespace engine {
namespace {

// A power of two is exact in binary, so the step sums hit the delays without rounding: 0.5 seconds
// is 32 steps.
constexpr float kDt = 1.0f / 64;
using Log = std::vector<std::string>;

class Ads : public testing::Test {
 protected:
  Ads() : ads(world.Get<AdService>()) {
    AdsConfig config;
    config.loadDelay = 0.5f;
    config.showLength = 2.0f;
    ads.SetConfig(config);
  }
  void StepFor(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Step(kDt);
  }
  // Edits a copy of the current settings and sets it whole, so fields the edit leaves alone keep
  // their values. A plain function pointer takes only lambdas without captures.
  void Configure(void (*edit)(AdsConfig&)) {
    AdsConfig config = ads.config();
    edit(config);
    ads.SetConfig(config);
  }
  // Loads a rewarded ad, records its events in log, and returns it once loaded.
  std::shared_ptr<RewardedAd> LoadRewarded() {
    // Stays null if the load fails or takes longer than the half second stepped here, so the
    // configured delay must fit into that time.
    std::shared_ptr<RewardedAd> loaded;
    ads.LoadRewarded("rewarded-unit", [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = ad; });
    StepFor(0.5f);
    if (loaded) {
      loaded->onAdFullScreenContentClosed.Add(this, 1, [this] { log.push_back("closed"); });
      loaded->onAdFullScreenContentFailed.Add(this, 2,
                                              [this](const AdError& e) { log.push_back("failed:" + e.message); });
    }
    return loaded;
  }
  void ShowRewarded(RewardedAd& ad) {
    ad.Show([this](const AdReward& r) { log.push_back("reward:" + std::to_string(static_cast<int>(r.amount))); });
  }

  // Must stay declared before ads, which the constructor binds to a service inside this world;
  // members are initialised in order of declaration.
  World world;
  AdService& ads;
  Log log;
};

TEST_F(Ads, CallbacksComeInALaterFrameNeverInsideTheCall) {
  Configure([](AdsConfig& c) { c.loadDelay = 0; });
  ads.Initialize([this] {
    log.push_back("initialised");
    ads.LoadRewarded("unit", [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
      log.push_back(ad ? "loaded" : "error");
    });
    // The nested load has no delay either, yet the log still holds only "initialised" here.
    EXPECT_EQ(log.size(), 1u) << "a load asked for inside a callback waits for a later frame too";
  });
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ads.isInitialized());
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"initialised"}));
  EXPECT_TRUE(ads.isInitialized());
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"initialised", "loaded"}));

  auto banner = ads.CreateBanner("banner-unit");
  banner->onBannerAdLoaded.Add(this, 3, [this] { log.push_back("banner"); });
  banner->LoadAd();
  EXPECT_EQ(log.size(), 2u);
  world.Step(kDt);
  EXPECT_EQ(log.back(), "banner");
  std::shared_ptr<RewardedAd> ad = LoadRewarded();
  ASSERT_TRUE(ad);
  log.clear();
  ShowRewarded(*ad);
  // The first show is still running, as it lasts 2 seconds, so the single step below delivers the
  // failure and no reward.
  ad->Show(nullptr);  // a second show fails, later
  EXPECT_TRUE(log.empty());
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"failed:the ad was already shown"}));
}

TEST_F(Ads, LoadsFailAsConfigured) {
  struct Case {
    const char* name;
    void (*edit)(AdsConfig&);
    const char* unitId;
    AdErrorCode code;
  };
  const Case cases[] = {
      {"fill rate 0", [](AdsConfig& c) { c.fillRate = 0; }, "unit", AdErrorCode::NoFill},
      {"failing network", [](AdsConfig& c) { c.failLoad = true; }, "unit", AdErrorCode::NetworkError},
      {"no unit id", [](AdsConfig&) {}, "", AdErrorCode::InvalidRequest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from the defaults, so that the edit of one case does not carry over into
    // the next.
    ads.SetConfig(AdsConfig{});
    Configure(c.edit);
    int calls = 0;
    ads.LoadInterstitial(c.unitId, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
      ++calls;
      EXPECT_FALSE(ad);
      // A failed ASSERT leaves only this lambda, not the test, but it does keep the next line from
      // reading an empty error.
      ASSERT_TRUE(error);
      EXPECT_EQ(error->code, c.code);
    });
    // 28 steps end just before the default load delay; the 8 steps below bring the total to 0.5625
    // seconds, just past it.
    StepFor(0.4375f);
    EXPECT_EQ(calls, 0) << "errors take the load delay as well";
    StepFor(0.125f);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(Ads, LoadsAndShowsRunOnRealTimeWhileTheGameIsPaused) {
  // Stops scaled game time; the world is still stepped by the same real time.
  world.clock().timeScale = 0;
  std::shared_ptr<RewardedAd> ad = LoadRewarded();
  ASSERT_TRUE(ad) << "loaded after half a second of real time";
  ShowRewarded(*ad);
  StepFor(2.0f);
  // The ad ends with the 2 seconds above, and its events are delivered in the next frame.
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"reward:1", "closed"}));
}

TEST_F(Ads, PartialFillIsReproducibleFromTheSeed) {
  Configure([](AdsConfig& c) { c.fillRate = 0.5f; });
  auto run = [this] {
    std::string fills;
    // Seeding again makes both runs draw the same random numbers, and so the same pattern of
    // fills.
    Random::InitState(99);
    for (int i = 0; i < 40; ++i)
      ads.LoadRewarded("unit",
                       [&fills](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { fills += ad ? 'y' : 'n'; });
    // All 40 callbacks hold a reference to fills, so they have to run before it goes out of scope.
    StepFor(0.5f);
    return fills;
  };
  const std::string first = run();
  EXPECT_EQ(run(), first);
  const auto filled = std::count(first.begin(), first.end(), 'y');
  // Around 20 of 40 are expected at a rate of one half. The wide bounds only show that both
  // outcomes occur, and the fixed seed keeps the result from changing between runs.
  EXPECT_GT(filled, 8);
  EXPECT_LT(filled, 32);
}

TEST_F(Ads, RewardOnlyWhenWatchedToTheEnd) {
  std::shared_ptr<RewardedAd> ad = LoadRewarded();
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  ShowRewarded(*ad);
  EXPECT_FALSE(ad->CanShowAd());
  ad.reset();  // the service keeps it while on screen
  StepFor(1.5f);
  ASSERT_NE(ads.showing(), nullptr);
  EXPECT_NEAR(ads.showing()->remainingSeconds(), 0.5f, 1e-4);
  // A rewarded ad can be closed before its end, at the price of the reward; an interstitial
  // cannot.
  EXPECT_TRUE(ads.showing()->closable());
  EXPECT_TRUE(log.empty());
  StepFor(0.5f);
  EXPECT_EQ(ads.showing(), nullptr);
  // At the end the ad leaves the screen at once, but reward and closed are logged a frame later,
  // in that order.
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"reward:1", "closed"}));
}

TEST_F(Ads, ClosedEarlyGivesClosedWithoutReward) {
  for (bool byConfig : {false, true}) {
    SCOPED_TRACE(byConfig ? "the configured player closes it" : "the close control");
    log.clear();
    ads.SetConfig(AdsConfig{});
    if (byConfig) Configure([](AdsConfig& c) { c.closeEarly = true; });
    std::shared_ptr<RewardedAd> ad = LoadRewarded();
    ShowRewarded(*ad);
    StepFor(1.0f);
    if (!byConfig) ads.CloseShowing();
    // Leaves time for the configured early close in one run, and for the closed event to be
    // delivered in the other.
    StepFor(2.5f);
    EXPECT_EQ(ads.showing(), nullptr);
    EXPECT_EQ(log, (Log{"closed"}));
  }
}

TEST_F(Ads, InterstitialClosesOnlyAfterItsCountdownInTheWindow) {
  Configure([](AdsConfig& c) { c.autoClose = false; });
  std::shared_ptr<InterstitialAd> ad;
  ads.LoadInterstitial("interstitial-unit", [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
  StepFor(0.5f);
  ASSERT_TRUE(ad);
  int closed = 0;
  ad->onAdFullScreenContentClosed.Add(this, 1, [&] { ++closed; });
  ad->Show();
  StepFor(1.0f);
  EXPECT_FALSE(ads.showing()->closable());
  // Has no effect 1 second into a countdown of 2: the ad is still on show after the wait below.
  ads.CloseShowing();
  StepFor(3.0f);
  ASSERT_NE(ads.showing(), nullptr) << "waits for the player after its countdown";
  // The countdown stops at zero although 4 seconds have passed since the show.
  EXPECT_EQ(ads.showing()->remainingSeconds(), 0.0f);
  ads.CloseShowing();
  // Closing does not call the handler from inside CloseShowing; the event waits for the next step.
  EXPECT_EQ(closed, 0);
  world.Step(kDt);
  EXPECT_EQ(ads.showing(), nullptr);
  EXPECT_EQ(closed, 1);
}

TEST_F(Ads, FailedShowOrDestroyedAdGivesNoReward) {
  Configure([](AdsConfig& c) { c.failShow = true; });
  std::shared_ptr<RewardedAd> failing = LoadRewarded();
  ShowRewarded(*failing);
  // A show that fails does not occupy the screen, and the log below holds the failure alone,
  // without a closed event.
  EXPECT_EQ(ads.showing(), nullptr);
  StepFor(3.0f);
  EXPECT_EQ(log, (Log{"failed:the ad could not be shown"}));

  log.clear();
  ads.SetConfig(AdsConfig{});
  std::shared_ptr<RewardedAd> destroyed = LoadRewarded();
  ShowRewarded(*destroyed);
  StepFor(1.0f);
  // Destroying an ad on show removes it at once and drops its events: neither reward nor closed
  // follows.
  destroyed->Destroy();
  EXPECT_EQ(ads.showing(), nullptr);
  StepFor(6.0f);
  EXPECT_TRUE(log.empty());
}

TEST_F(Ads, BannerLoadsThenShowsAtTheBottomUntilHiddenOrDestroyed) {
  auto banner = ads.CreateBanner("banner-unit");
  int loaded = 0;
  banner->onBannerAdLoaded.Add(this, 1, [&] { ++loaded; });
  banner->LoadAd();
  StepFor(0.4375f);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(banner->isVisible());
  StepFor(0.125f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(ads.visibleBanners(), (std::vector<const BannerView*>{banner.get()}));
  banner->Hide();
  // Hiding keeps the loaded banner, so Show brings it back without another load.
  EXPECT_TRUE(ads.visibleBanners().empty());
  banner->Show();
  EXPECT_TRUE(banner->isVisible());
  banner->Destroy();
  EXPECT_TRUE(ads.visibleBanners().empty());

  Configure([](AdsConfig& c) { c.fillRate = 0; });
  auto empty = ads.CreateBanner("banner-unit");
  int failed = 0;
  // Adds 1 only for NoFill, so an error with another code would leave the count at 0.
  empty->onBannerAdLoadFailed.Add(this, 1, [&](const AdError& e) { failed += e.code == AdErrorCode::NoFill; });
  empty->LoadAd();
  StepFor(1.0f);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(empty->isLoaded());
}

TEST(AdsConfig, ReadsStoredSettings) {
  testsupport::TempFolder folder;
  // The data folder and the settings are shared by the whole process. The old path is put back and
  // the settings are read again before the checks, so later tests do not see the values stored
  // here.
  const std::string previous = DataFolder::Path();
  DataFolder::SetPath(folder.path());
  Settings::Reload();
  Settings::SetFloat("ads.fillRate", 0.25f);
  Settings::SetFloat("ads.loadDelay", 2);
  Settings::SetInt("ads.failShow", 1);
  Settings::SetInt("ads.closeEarly", 1);
  const AdsConfig config = AdsConfig::FromSettings();
  DataFolder::SetPath(previous);
  Settings::Reload();

  EXPECT_EQ(config.fillRate, 0.25f);
  EXPECT_EQ(config.loadDelay, 2.0f);
  // Keys that were not stored keep the default of a fresh AdsConfig.
  EXPECT_EQ(config.showLength, AdsConfig{}.showLength);
  EXPECT_FALSE(config.failLoad);
  EXPECT_TRUE(config.failShow);
  EXPECT_TRUE(config.closeEarly);
}

}  // namespace
}  // namespace engine
