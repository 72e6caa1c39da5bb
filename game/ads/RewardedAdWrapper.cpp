/*
 * Loads a rewarded advertisement ahead of time and requests another when it closes; the callback
 * waits in reward until the reward event.
 */
#include "game/ads/RewardedAdWrapper.h"

RewardedAdWrapper::RewardedAdWrapper(std::string unitId, engine::AdService& ads)
    : FullScreenAdWrapper(std::move(unitId), ads) {
  LoadAd();
}

void RewardedAdWrapper::Show(std::function<void()> callback) {
  if (!ad || !isAdLoaded) {
    // AdsManager relies on this path, calling Show with a null callback just to start a load.
    LoadAd();
    return;
  }
  if (!ad->CanShowAd()) return;
  reward = std::move(callback);
  ad->Show(Guarded([this](const engine::AdReward&) { OnReward(); }));
}

void RewardedAdWrapper::OnReward() {
  if (reward) reward();
}

void RewardedAdWrapper::OnAdClosed() { LoadAd(); }

void RewardedAdWrapper::OnAdFailed(const engine::AdError&) { isAdLoaded = false; }
