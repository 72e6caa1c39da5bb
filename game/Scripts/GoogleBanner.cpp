/*
 * Loads a banner on construction and shows it when its loaded event fires.
 */
#include "Scripts/GoogleBanner.h"

GoogleBanner::GoogleBanner(std::string unitId, engine::AdService& ads) : id(std::move(unitId)), ads_(ads) {
  LoadAd();
}

GoogleBanner::~GoogleBanner() {
  // Unsubscribes so that the event cannot call into a destroyed wrapper.
  if (ad) ad->onBannerAdLoaded.Remove(this, &GoogleBanner::ShowAd);
}

void GoogleBanner::LoadAd() {
  // On a repeated load the old banner is unsubscribed and destroyed before its replacement is
  // made.
  if (ad) {
    ad->onBannerAdLoaded.Remove(this, &GoogleBanner::ShowAd);
    ad->Destroy();
    ad.reset();
  }
  ad = ads_.CreateBanner(id);
  ad->LoadAd();
  ad->onBannerAdLoaded.Add(this, &GoogleBanner::ShowAd);
}

void GoogleBanner::ShowAd() { ad->Show(); }
