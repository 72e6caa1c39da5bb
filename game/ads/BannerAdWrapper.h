#pragma once
// The banner at the bottom of the screen: loaded once and shown when it arrives; it
// stays for the run.
#include <memory>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/ads/BannerView.h"
#include "engine/core/Event.h"

class BannerAdWrapper {
 public:
  // Loads at once.
  BannerAdWrapper(std::string unitId, engine::AdService& ads);
  BannerAdWrapper(const BannerAdWrapper&) = delete;
  BannerAdWrapper& operator=(const BannerAdWrapper&) = delete;

  std::string id;
  std::shared_ptr<engine::BannerView> ad;  // the banner view, or none

  void LoadAd();
  void ShowAd();

 private:
  engine::AdService& ads_;
  engine::Connection adLoaded_;
};
