/*
 * Keeps an interstitial on request and runs the caller's callback when the show closes or fails,
 * or at once when nothing can be shown.
 */
#include "game/ads/GoogleInterstitial.h"

#include <utility>

GoogleInterstitial::GoogleInterstitial(std::string unitId, engine::AdService& ads)
    : FullScreenAdWrapper(std::move(unitId), ads) {
  LoadAd();
}

void GoogleInterstitial::ShowAd(std::function<void()> callback) {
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

void GoogleInterstitial::OnAdClosed() {
  LoadAd();
  RunOnClosed();
}

void GoogleInterstitial::OnAdFailed(const engine::AdError&) {
  // No reload here: the cleared flag makes the next ShowAd run its callback at once and request a
  // new one.
  isAdLoaded = false;
  RunOnClosed();
}

void GoogleInterstitial::RunOnClosed() {
  // Taken before the call: the callback may well ask for the next interstitial.
  if (auto callback = std::exchange(onClosed, nullptr)) callback();
}
