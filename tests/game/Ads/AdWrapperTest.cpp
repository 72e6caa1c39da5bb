// The rewarded and interstitial wrappers against a scripted advertising stand-in: what
// reaches the caller when the network has no advertisement, fails to load or to show,
// or the player closes a rewarded advertisement early.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/ads/InterstitialAdWrapper.h"
#include "game/ads/RewardedAdWrapper.h"
#include "tests/game/Ads/AdsTestWorld.h"

namespace adstest {
namespace {

// Sends one request through a rewarded or interstitial wrapper for each scripted network outcome,
// then covers requests that overlap a load or a showing. A row's script edits the fixture's config
// and Apply hands it to the service before the wrapper is built, so the first load already meets
// the script. Time moves only through Frames, so a check made before stepping sees just what
// happened inside the request.
struct Outcome {
  friend void PrintTo(const Outcome& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void(engine::AdsConfig&)> script;
  bool loaded;       // after the first load has answered
  // Includes a run made at once: the interstitial no-fill row has 1 here with atOnce true, so no
  // second run may follow.
  int callbacks;     // runs of the caller's callback once everything has settled
  bool atOnce;       // the callback ran inside the request
  bool adHeldAfter;  // an advertisement is held afterwards
  bool loadedAfter;  // ... and counts as loaded
};

void Nothing(engine::AdsConfig&) {}

// One request through a fresh wrapper, under the case's script.
class OutcomeTest : public AdsTestWorld, public testing::WithParamInterface<Outcome> {
 protected:
  // Request hides that one wrapper's call is Show and the other's ShowAd; Wrapper must take the
  // unit id and the service, and expose ad and isAdLoaded.
  template <class Wrapper, class Request>
  void Play(const char* unitId, Request request) {
    const Outcome& c = GetParam();
    c.script(config);
    Apply();
    Wrapper wrapper(unitId, ads());
    // With loadDelay at 0 one step is enough for the first load to answer, whether it succeeds or
    // fails.
    Frames(1);
    EXPECT_EQ(wrapper.isAdLoaded, c.loaded);

    int calls = 0;
    request(wrapper, [&] { ++calls; });
    EXPECT_EQ(calls, c.atOnce ? 1 : 0);
    // Twelve frames are 0.2 s, twice the 0.1 s showing, which leaves room for the close and the
    // reload after it.
    Frames(kShowFrames);
    EXPECT_EQ(calls, c.callbacks);
    // Held and loaded are checked apart because a failed show leaves the advertisement in place
    // with isAdLoaded false.
    EXPECT_EQ(wrapper.ad != nullptr, c.adHeldAfter);
    EXPECT_EQ(wrapper.isAdLoaded, c.loadedAfter);
  }
};

using RewardedOutcome = OutcomeTest;

// The callback is the payment, so only the watched row expects a run; atOnce is false throughout
// because a request that finds nothing ready stays silent.
const Outcome kRewarded[] = {
    // The next advertisement is loaded as soon as one closes.
    {"WatchedPaysOnceAndLoadsTheNext", Nothing, true, 1, false, true, true},
    {"NoFillPaysNothing", [](engine::AdsConfig& c) { c.fillRate = 0; }, false, 0, false, false, false},
    {"LoadFailurePaysNothing", [](engine::AdsConfig& c) { c.failLoad = true; }, false, 0, false, false, false},
    // The failed advertisement is kept until the next load destroys it.
    {"ShowFailurePaysNothingAndMarksItUnloaded", [](engine::AdsConfig& c) { c.failShow = true; }, true, 0, false, true,
     false},
    {"ClosedEarlyPaysNothingAndLoadsTheNext", [](engine::AdsConfig& c) { c.closeEarly = true; }, true, 0, false, true,
     true},
};

TEST_P(RewardedOutcome, Request) {
  Play<RewardedAdWrapper>("rewarded-unit", [](RewardedAdWrapper& w, std::function<void()> paid) { w.Show(paid); });
}

INSTANTIATE_TEST_SUITE_P(Rewarded, RewardedOutcome, testing::ValuesIn(kRewarded),
                         [](const auto& p) { return std::string(p.param.name); });

using InterstitialOutcome = OutcomeTest;

// Unlike the rewarded rows, each of these expects exactly one callback, since the caller is
// waiting to go on.
const Outcome kInterstitial[] = {
    {"WatchedClosesOnceAndLoadsTheNext", Nothing, true, 1, false, true, true},
    {"NoFillAnswersAtOnce", [](engine::AdsConfig& c) { c.fillRate = 0; }, false, 1, true, false, false},
    {"LoadFailureAnswersAtOnce", [](engine::AdsConfig& c) { c.failLoad = true; }, false, 1, true, false, false},
    // Whoever waits for the close (the HUD's black screen) is not left waiting.
    {"ShowFailureStillClosesOnce", [](engine::AdsConfig& c) { c.failShow = true; }, true, 1, false, true, false},
};

TEST_P(InterstitialOutcome, Request) {
  Play<InterstitialAdWrapper>("interstitial-unit",
                              [](InterstitialAdWrapper& w, std::function<void()> closed) { w.ShowAd(closed); });
}

INSTANTIATE_TEST_SUITE_P(Interstitial, InterstitialOutcome, testing::ValuesIn(kInterstitial),
                         [](const auto& p) { return std::string(p.param.name); });

using RewardedRequests = AdsTestWorld;

// The first request's load keeps its 0.2 s delay although the config changes before the second
// request, whose load answers in the next frame. The answers therefore arrive in the reverse order
// of the requests.
TEST_F(RewardedRequests, TwoRequestsWithNoneReadyStartTwoLoadsAndTheLaterAnswerWins) {
  config.fillRate = 0;
  Apply();
  RewardedAdWrapper rewarded("rewarded-unit", ads());
  Frames(1);
  ASSERT_FALSE(rewarded.isAdLoaded);

  config.fillRate = 1;
  config.loadDelay = 0.2f;
  Apply();
  int paid = 0;
  rewarded.Show([&] { ++paid; });  // answers late
  config.loadDelay = 0;
  Apply();
  rewarded.Show([&] { ++paid; });  // answers first
  Frames(1);
  ASSERT_TRUE(rewarded.isAdLoaded);
  // Sharing ownership keeps the first answer alive once the wrapper lets go of it, so its address
  // cannot be reused and isDestroyed can still be asked.
  const std::shared_ptr<engine::RewardedAd> earlyAnswer = rewarded.ad;
  Frames(15);
  ASSERT_TRUE(rewarded.isAdLoaded);
  EXPECT_NE(rewarded.ad, earlyAnswer) << "the later answer replaces the earlier one";
  EXPECT_FALSE(earlyAnswer->isDestroyed()) << "the second request found nothing held to destroy";
  EXPECT_EQ(paid, 0) << "requests with nothing ready drop their callbacks";
}

TEST_F(RewardedRequests, RequestBeforeTheReloadAnswersFindsNothingAndLoadsAgain) {
  RewardedAdWrapper rewarded("rewarded-unit", ads());
  Frames(1);
  int paid = 0;
  rewarded.Show([&] { ++paid; });
  // Changed only after the first advertisement has loaded, so just the reload is slow. It needs 60
  // frames and the test steps 24 from here, so the advertisement held at the end comes from the
  // second request's load.
  config.loadDelay = 1;  // the reload after the close takes its time
  Apply();
  Frames(kShowFrames);
  ASSERT_EQ(paid, 1);
  EXPECT_EQ(rewarded.ad, nullptr) << "the reload destroyed the closed advertisement";

  config.loadDelay = 0;
  Apply();
  rewarded.Show([&] { ++paid; });
  Frames(kShowFrames);
  EXPECT_EQ(paid, 1) << "nothing was ready";
  EXPECT_TRUE(rewarded.isAdLoaded) << "yet the request loaded one";
}

TEST_F(RewardedRequests, RequestWhileOnScreenIsDroppedWithoutALoad) {
  RewardedAdWrapper rewarded("rewarded-unit", ads());
  Frames(1);
  int first = 0;
  int second = 0;
  rewarded.Show([&] { ++first; });
  const engine::RewardedAd* onScreen = rewarded.ad.get();
  rewarded.Show([&] { ++second; });
  EXPECT_EQ(rewarded.ad.get(), onScreen) << "nothing loaded over the advertisement on screen";
  Frames(kShowFrames);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

using InterstitialRequests = AdsTestWorld;

TEST_F(InterstitialRequests, RequestWhileOneIsOnScreenAnswersAtOnceAndTheFirstStillCloses) {
  InterstitialAdWrapper interstitial("interstitial-unit", ads());
  Frames(1);
  int first = 0;
  int second = 0;
  interstitial.ShowAd([&] { ++first; });
  interstitial.ShowAd([&] { ++second; });
  EXPECT_EQ(second, 1);
  Frames(kShowFrames);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(InterstitialRequests, TheNextLoadStartsBeforeTheClosingCallback) {
  InterstitialAdWrapper interstitial("interstitial-unit", ads());
  Frames(1);
  // Starts true so that a callback that never ran would fail the check too.
  bool heldWhenClosed = true;
  interstitial.ShowAd([&] { heldWhenClosed = interstitial.ad != nullptr; });
  Frames(kShowFrames);
  EXPECT_FALSE(heldWhenClosed) << "the closed advertisement was destroyed by the reload first";
  EXPECT_TRUE(interstitial.isAdLoaded);
}

TEST_F(InterstitialRequests, BlockedByARewardedOnScreenItStillClosesOnce) {
  RewardedAdWrapper rewarded("rewarded-unit", ads());
  InterstitialAdWrapper interstitial("interstitial-unit", ads());
  Frames(1);
  rewarded.Show(nullptr);
  int closed = 0;
  // The interstitial holds a loaded advertisement of its own, so the request goes ahead; the
  // refusal to show arrives in a later frame and counts as the close.
  interstitial.ShowAd([&] { ++closed; });
  EXPECT_EQ(closed, 0) << "it can be shown as far as it knows";
  Frames(kShowFrames);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(interstitial.isAdLoaded);
}

}  // namespace
}  // namespace adstest
