#pragma once
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen ad that pays onReward when watched to the end (before the closed event).
class RewardedAd final : public FullScreenAd {
 public:
  RewardedAd(AdService& service, std::string unitId) : FullScreenAd(service, std::move(unitId), true) {}
  void Show(std::function<void(const AdReward&)> onReward) { ShowWithReward(std::move(onReward)); }
};

}  // namespace engine
