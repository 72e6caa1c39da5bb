/*
 * Carries a full-screen ad from its show request to its closing or failure. The service decides
 * whether a show may begin and calls back when it ends; a lifetime token guards against using a
 * service that is gone.
 */
#include "engine/ads/FullScreenAd.h"

#include "engine/ads/AdService.h"

namespace engine {

FullScreenAd::FullScreenAd(AdService& service, std::string unitId, bool rewarded)
    : service_(&service), serviceLife_(service.life_), unitId_(std::move(unitId)), rewarded_(rewarded) {}

bool FullScreenAd::CanShowAd() const { return !shown_ && !destroyed_ && service(); }

void FullScreenAd::ShowWithReward(std::function<void(const AdReward&)> onReward) {
  AdService* ads = service();
  if (!ads || destroyed_) return;
  onReward_ = std::move(onReward);
  if (auto error = ads->BeginShow(shared_from_this())) {
    // The error is copied into the callback, which also keeps the ad alive until the failure is
    // delivered.
    ads->Post(0, [self = shared_from_this(), failure = *error] { self->Failed(failure); });
  }
}

void FullScreenAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  onReward_ = nullptr;
  if (AdService* ads = service()) ads->Forget(*this);
}

void FullScreenAd::Closed(bool watchedToEnd) {
  if (destroyed_) return;
  if (watchedToEnd && rewarded_ && onReward_) onReward_(AdReward{});
  onAdFullScreenContentClosed.Raise();
}

void FullScreenAd::Failed(const AdError& error) {
  if (!destroyed_) onAdFullScreenContentFailed.Raise(error);
}

}  // namespace engine
