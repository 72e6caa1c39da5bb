#pragma once
// What the rewarded and the interstitial wrapper share: one advertisement kept loaded,
// destroyed and requested afresh by LoadAd. Everything handed to the advertising service
// is guarded by the wrapper's lifetime, so an answer that arrives after the wrapper has
// gone is dropped.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/ads/AdService.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"

template <class Ad>
class FullScreenAdWrapper {
 public:
  FullScreenAdWrapper(const FullScreenAdWrapper&) = delete;
  FullScreenAdWrapper& operator=(const FullScreenAdWrapper&) = delete;
  virtual ~FullScreenAdWrapper() {
    if (ad) ad->Destroy();
  }

  std::string id;
  std::shared_ptr<Ad> ad;  // the loaded advertisement, or none
  // Set by a successful load, cleared by a failed load or show; a request alone leaves it.
  bool isAdLoaded = false;

  // Destroys the advertisement held and asks for a new one. A failed load is not retried.
  void LoadAd() {
    if (ad) {
      ad->Destroy();
      ad.reset();
    }
    auto onLoaded = Guarded([this](std::shared_ptr<Ad> loaded, std::optional<engine::AdError> error) {
      if (error || !loaded) {
        isAdLoaded = false;
        return;
      }
      ad = std::move(loaded);
      ad->onAdFullScreenContentFailed.Add(this, kFailedKey,
                                          Guarded([this](const engine::AdError& e) { OnAdFailed(e); }));
      ad->onAdFullScreenContentClosed.Add(this, kClosedKey, Guarded([this] { OnAdClosed(); }));
      isAdLoaded = true;
    });
    if constexpr (std::is_same_v<Ad, engine::RewardedAd>)
      ads_.LoadRewarded(id, std::move(onLoaded));
    else
      ads_.LoadInterstitial(id, std::move(onLoaded));
  }

  virtual void OnAdClosed() = 0;
  virtual void OnAdFailed(const engine::AdError& error) = 0;

 protected:
  FullScreenAdWrapper(std::string unitId, engine::AdService& ads) : id(std::move(unitId)), ads_(ads) {}

  // fn, run only while this wrapper lives.
  template <class F>
  auto Guarded(F fn) const {
    return [alive = std::weak_ptr<const void>(life_), fn = std::move(fn)](auto&&... args) {
      if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  static constexpr int kFailedKey = 1;
  static constexpr int kClosedKey = 2;

  engine::AdService& ads_;
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};
