#pragma once
// The interstitial advertisement. Its closing callback runs exactly once per request:
// after the advertisement has closed, at once when none can be shown, and also when
// showing fails (so whoever waits for it, the HUD's black screen say, is never stuck).
#include <functional>
#include <string>

#include "game/ads/FullScreenAdWrapper.h"

class InterstitialAdWrapper final : public FullScreenAdWrapper<engine::InterstitialAd> {
 public:
  // Loads at once.
  InterstitialAdWrapper(std::string unitId, engine::AdService& ads);

  std::function<void()> onClosed;  // the closing callback of the show on screen, until it runs

  void ShowAd(std::function<void()> callback);
  void OnAdClosed() override;
  void OnAdFailed(const engine::AdError& error) override;

 private:
  void RunOnClosed();
};
