/*
 * Requests a banner on construction and shows it when its loaded event fires.
 */
#include "game/ads/BannerAdWrapper.h"

BannerAdWrapper::BannerAdWrapper(std::string unitId, engine::AdService& ads) : id(std::move(unitId)), ads_(ads) {
  LoadAd();
}

void BannerAdWrapper::LoadAd() {
  if (ad) {
    // Disconnected first, so the outgoing banner can no longer trigger ShowAd.
    adLoaded_.Reset();
    ad->Destroy();
    ad.reset();
  }
  ad = ads_.CreateBanner(id);
  ad->LoadAd();
  adLoaded_ = ad->onBannerAdLoaded.Connect(this, &BannerAdWrapper::ShowAd);
}

void BannerAdWrapper::ShowAd() { ad->Show(); }
