/*
 * Creates a banner on construction and puts it on screen once it reports being loaded.
 */
#include "game/ads/GoogleBanner.h"

GoogleBanner::GoogleBanner(std::string unitId, engine::AdService& ads) : id(std::move(unitId)), ads_(ads) {
  LoadAd();
}

void GoogleBanner::LoadAd() {
  if (ad) {
    // Drops the old banner's connection before that banner is destroyed.
    adLoaded_.Reset();
    ad->Destroy();
    ad.reset();
  }
  ad = ads_.CreateBanner(id);
  ad->LoadAd();
  adLoaded_ = ad->onBannerAdLoaded.Connect(this, &GoogleBanner::ShowAd);
}

void GoogleBanner::ShowAd() { ad->Show(); }
