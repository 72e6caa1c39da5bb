/*
 * Loads an interstitial ahead of time, shows it on request and holds the caller's callback until
 * the show closes or fails.
 */
#include "game/ads/InterstitialAdWrapper.h"

#include <utility>

InterstitialAdWrapper::InterstitialAdWrapper(std::string unitId, engine::AdService& ads)
    : FullScreenAdWrapper(std::move(unitId), ads) {
  LoadAd();
}

void InterstitialAdWrapper::ShowAd(std::function<void()> callback) {
  // Both are tested because a new request empties ad but leaves isAdLoaded true until the answer
  // comes.
  if (!ad || !isAdLoaded) {
    if (callback) callback();
    LoadAd();
    return;
  }
  if (!ad->CanShowAd()) {
    if (callback) callback();
    return;
  }
  onClosed = std::move(callback);
  ad->Show();
}

void InterstitialAdWrapper::OnAdClosed() {
  // The next load is requested before the callback runs, so it is already under way if the
  // callback takes long.
  LoadAd();
  RunOnClosed();
}

void InterstitialAdWrapper::OnAdFailed(const engine::AdError&) {
  isAdLoaded = false;
  RunOnClosed();
}

void InterstitialAdWrapper::RunOnClosed() {
  // Taken before the call: the callback may well ask for the next interstitial.
  if (auto callback = std::exchange(onClosed, nullptr)) callback();
}
