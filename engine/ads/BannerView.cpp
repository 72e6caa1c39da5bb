/*
 * Asks the service for a load outcome, then applies it to the banner in a posted callback.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdService.h"

namespace engine {

BannerView::BannerView(AdService& service, std::string unitId)
    : service_(&service), serviceLife_(service.life_), unitId_(std::move(unitId)) {}

void BannerView::LoadAd() {
  if (destroyed_ || serviceLife_.expired()) return;
  const std::optional<AdError> error = service_->LoadOutcome(unitId_);
  // The captured shared pointer keeps the banner alive until delivery; Destroy may run in between,
  // hence the second check.
  service_->Post(service_->config().loadDelay, [self = shared_from_this(), error] {
    if (self->destroyed_) return;
    if (error) {
      self->onBannerAdLoadFailed.Raise(*error);
      return;
    }
    self->loaded_ = true;
    self->onBannerAdLoaded.Raise();
  });
}

}  // namespace engine
