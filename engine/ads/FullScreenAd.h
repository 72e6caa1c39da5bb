#pragma once
// A loaded full-screen advertisement (rewarded or interstitial), made by AdService.
// It can be shown once. Its events come in a later frame (see AdService.h); nothing is
// delivered for an ad after its Destroy.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/core/Event.h"

namespace engine {

class AdService;

struct AdReward {
  std::string type = "reward";
  double amount = 1;
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  virtual ~FullScreenAd() = default;

  const std::string& unitId() const { return unitId_; }
  bool isRewarded() const { return rewarded_; }
  // Loaded, not shown yet and not destroyed.
  bool CanShowAd() const;
  void Destroy();
  bool isDestroyed() const { return destroyed_; }

  Event<const AdError&> onAdFullScreenContentFailed;
  Event<> onAdFullScreenContentClosed;

 protected:
  FullScreenAd(AdService& service, std::string unitId, bool rewarded);
  void ShowWithReward(std::function<void(const AdReward&)> onReward);

 private:
  friend class AdService;
  // Called by the service when the ad leaves the screen.
  void Closed(bool watchedToEnd);
  void Failed(const AdError& error);
  // The service, unless it has gone with its world.
  AdService* service() const { return serviceLife_.expired() ? nullptr : service_; }

  AdService* service_;
  std::weak_ptr<const void> serviceLife_;
  std::string unitId_;
  bool rewarded_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::function<void(const AdReward&)> onReward_;
};

}  // namespace engine
