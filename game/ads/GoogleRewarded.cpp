/*
 * Shows a rewarded advertisement if one is loaded, otherwise requests one, and pays the callback
 * from the reward event.
 */
#include "game/ads/GoogleRewarded.h"

GoogleRewarded::GoogleRewarded(std::string unitId, engine::AdService& ads)
    : FullScreenAdWrapper(std::move(unitId), ads) {
  LoadAd();
}

void GoogleRewarded::Show(std::function<void()> callback) {
  if (!ad || !isAdLoaded) {
    LoadAd();
    return;
  }
  if (!ad->CanShowAd()) return;
  reward = std::move(callback);
  ad->Show(Guarded([this](const engine::AdReward&) { OnReward(); }));
}

void GoogleRewarded::OnReward() {
  if (reward) reward();
}

void GoogleRewarded::OnAdClosed() { LoadAd(); }

// With the flag cleared, the next Show loads afresh instead of showing this one again.
void GoogleRewarded::OnAdFailed(const engine::AdError&) { isAdLoaded = false; }
