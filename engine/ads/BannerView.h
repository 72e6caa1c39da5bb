#pragma once
// A banner advertisement at the bottom centre of the screen, made by
// AdService::CreateBanner. LoadAd requests it; the loaded or failed event comes in a
// later frame. A loaded banner is visible unless hidden; Destroy removes it for good.
#include <memory>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/core/Event.h"

namespace engine {

class AdService;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // Size in density-independent points, for the window's drawing.
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 50;

  BannerView(AdService& service, std::string unitId);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& unitId() const { return unitId_; }
  void LoadAd();
  void Show() { hidden_ = false; }
  void Hide() { hidden_ = true; }
  void Destroy() { destroyed_ = true; }
  bool isLoaded() const { return loaded_; }
  bool isVisible() const { return loaded_ && !hidden_ && !destroyed_; }

  Event<> onBannerAdLoaded;
  Event<const AdError&> onBannerAdLoadFailed;

 private:
  AdService* service_;
  std::weak_ptr<const void> serviceLife_;
  std::string unitId_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
