#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/ads/AdService.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void AdsManager::Awake() {
  if (instance && instance.get() != this) {
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().world()->DontDestroyOnLoad(&gameObject());
}

void AdsManager::Start() {
  // A duplicate marked for destruction still gets this far before it goes.
  if (instance.get() != this) return;
  gameObject().world()->Get<engine::AdService>().Initialize(WhileAlive(*this, &AdsManager::CreateWrappers));
}

void AdsManager::CreateWrappers() {
  engine::AdService& ads = gameObject().world()->Get<engine::AdService>();
  rewarded = std::make_unique<RewardedAdWrapper>(rewardId, ads);
  interstitial = std::make_unique<InterstitialAdWrapper>(interstitialId, ads);
  banner = std::make_unique<BannerAdWrapper>(bannerId, ads);
}

void AdsManager::ShowRewarded(std::function<void()> callback) {
  if (IsRewardedReady()) {
    rewarded->Show(std::move(callback));
    return;
  }
  // A tap in the first moments, before the advertisement has loaded, is kept, not lost.
  if (rewarded) rewarded->Show(nullptr);  // asks for a load
  waitingReward_ = std::move(callback);
  waitingFor_ = kRequestPatience;
}

void AdsManager::Update() {
  if (!waitingReward_) return;
  if (IsRewardedReady()) {
    rewarded->Show(std::exchange(waitingReward_, nullptr));
    return;
  }
  waitingFor_ -= engine::Time::unscaledDeltaTime();
  if (waitingFor_ <= 0) waitingReward_ = nullptr;
}

void AdsManager::ShowInterstitial(std::function<void()> callback) {
  if (interstitial)
    interstitial->ShowAd(std::move(callback));
  else if (callback)
    callback();
}
