#pragma once
// The one advertising manager of the run: survives scene loads, initialises the
// advertising service and then owns one wrapper per kind of advertisement. The game asks
// it for a rewarded advertisement (with a reward callback) or an interstitial (with a
// closing callback); every callback runs on the main thread in a later frame, or at once
// where the wrappers say so.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ads/BannerAdWrapper.h"
#include "game/ads/InterstitialAdWrapper.h"
#include "game/ads/RewardedAdWrapper.h"

// An advertising callback that calls obj's method only while obj lives: answers come in a
// later frame, when the caller may have gone with its scene.
template <class T>
std::function<void()> WhileAlive(T& obj, void (T::*method)()) {
  return [self = engine::Ptr<T>(&obj), method] {
    if (self) (self.get()->*method)();
  };
}

class AdsManager : public engine::Component {
 public:
  // The live manager; a second one destroys itself.
  static inline engine::Ptr<AdsManager> instance;

  template <class F>
  static void DeclareFields(F& f) {
    f("rewardId", &AdsManager::rewardId)("interstitialId", &AdsManager::interstitialId)("bannerId",
                                                                                        &AdsManager::bannerId);
  }

  // Unit ids of the advertising service, from scene data.
  std::string rewardId;
  std::string interstitialId;
  std::string bannerId;
  // None until the service reports that it is initialised.
  std::unique_ptr<RewardedAdWrapper> rewarded;
  std::unique_ptr<InterstitialAdWrapper> interstitial;
  std::unique_ptr<BannerAdWrapper> banner;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The callback runs at most once, and only once the player has earned the reward.
  // Asked for while none is ready (also before the service is), the request waits up to
  // kRequestPatience seconds of real time for one to load and is shown then; otherwise
  // it lapses and nothing runs.
  void ShowRewarded(std::function<void()> callback);
  static constexpr float kRequestPatience = 3.0f;
  // Whether a rewarded advertisement could be shown now.
  bool IsRewardedReady() const { return rewarded && rewarded->IsReady(); }
  // The callback runs once: when the advertisement has closed, or at once when none can
  // be shown (also before the service is ready).
  void ShowInterstitial(std::function<void()> callback);

 private:
  void CreateWrappers();

  // A rewarded request made before an advertisement was ready, and how long it still waits.
  std::function<void()> waitingReward_;
  float waitingFor_ = 0;
};
