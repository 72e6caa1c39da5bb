/*
 * Keeps one advertising manager across scene changes and passes requests for ads on to its
 * wrappers. Awake claims the shared instance, Start initialises the ad service, and the callback
 * from that builds the wrappers, which are null until then.
 */
#include "Scripts/AdsManager.h"

#include "engine/ads/AdService.h"
#include "engine/core/World.h"

void AdsManager::Awake() {
  if (instance && instance.get() != this) {
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().world()->DontDestroyOnLoad(&gameObject());
}

void AdsManager::Start() {
  // A duplicate marked for destruction still gets this far before it goes.
  if (instance.get() != this) return;
  gameObject().world()->Get<engine::AdService>().Initialize(WhileAlive(*this, &AdsManager::CreateWrappers));
}

void AdsManager::CreateWrappers() {
  engine::AdService& ads = gameObject().world()->Get<engine::AdService>();
  rewarded = std::make_unique<GoogleRewarded>(rewardId, ads);
  interstitial = std::make_unique<GoogleInterstitial>(interstitialId, ads);
  banner = std::make_unique<GoogleBanner>(bannerId, ads);
}

// Without a wrapper the request is dropped and the callback never runs, so no reward is paid for
// an ad that was not shown.
void AdsManager::ShowRewarded(std::function<void()> callback) {
  if (rewarded) rewarded->Show(std::move(callback));
}

// Here the callback runs at once when there is no wrapper, so a caller waiting to continue is not
// held up.
void AdsManager::ShowInterstitial(std::function<void()> callback) {
  if (interstitial)
    interstitial->ShowAd(std::move(callback));
  else if (callback)
    callback();
}
