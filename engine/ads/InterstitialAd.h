#pragma once
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen ad between moments of play; closable once its countdown ends.
class InterstitialAd final : public FullScreenAd {
 public:
  InterstitialAd(AdService& service, std::string unitId) : FullScreenAd(service, std::move(unitId), false) {}
  void Show() { ShowWithReward(nullptr); }
};

}  // namespace engine
