#pragma once
// The rewarded advertisement: shown on request, paying its callback only when the
// player has earned the reward; the next one is loaded when it closes.
#include <functional>
#include <string>

#include "game/ads/FullScreenAdWrapper.h"

class RewardedAdWrapper final : public FullScreenAdWrapper<engine::RewardedAd> {
 public:
  // Loads at once.
  RewardedAdWrapper(std::string unitId, engine::AdService& ads);

  std::function<void()> reward;  // the reward callback of the last show

  // Without an advertisement ready: loads one and drops the callback. One that cannot
  // be shown (already on screen, say): drops the callback.
  void Show(std::function<void()> callback);
  // Whether a Show now would put an advertisement on screen.
  bool IsReady() const { return ad && isAdLoaded && ad->CanShowAd(); }
  void OnReward();
  void OnAdClosed() override;
  void OnAdFailed(const engine::AdError& error) override;
};
