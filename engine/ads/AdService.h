#pragma once
// The stand-in for a mobile advertising network, one per world (world.Get<AdService>()).
//
//   ads.LoadRewarded("rewarded-unit", [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
//     if (ad) rewarded_ = ad;
//   });
//   if (rewarded_ && rewarded_->CanShowAd()) rewarded_->Show([this](const AdReward&) { GiveCoins(); });
//
// Every callback and event arrives on the main thread in the Input phase of a later
// frame, never inside the call that caused it. Delays run on real (unscaled) time.
// A full-screen ad shows for config().showLength seconds; while it is on screen
// showing() describes it, and the service, as the interface's modal overlay, shows its
// panel (AdPanel: countdown and close control) over everything. A rewarded
// ad pays its reward only when watched to the end; closed earlier, it only closes. While
// one is on screen the world's game time and input stand still (Clock::suspended). With
// autoClose (the default, for headless runs) an ad closes itself at its end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdError.h"
#include "engine/ads/AdsConfig.h"
#include "engine/core/World.h"
#include "engine/ui/ScreenOverlay.h"

namespace engine {

class BannerView;
class FullScreenAd;
class InterstitialAd;
class RewardedAd;

// The full-screen ad on screen.
struct AdShowState {
  std::string unitId;
  bool rewarded = false;
  float length = 0;
  float elapsed = 0;

  float remainingSeconds() const { return elapsed < length ? length - elapsed : 0.0f; }
  // A rewarded ad may be closed at any time (forfeiting the reward); others at their end.
  bool closable() const { return rewarded || elapsed >= length; }
};

class AdService final : public Subsystem, public ScreenOverlay {
 public:
  template <class Ad>
  using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

  explicit AdService(World& world);
  ~AdService() override;

  const AdsConfig& config() const { return config_; }
  void SetConfig(const AdsConfig& config) { config_ = config; }

  void Initialize(std::function<void()> onComplete);
  bool isInitialized() const { return initialized_; }

  // After config().loadDelay: the ad, or the error (empty unit id, failLoad, no fill).
  void LoadRewarded(const std::string& unitId, LoadCallback<RewardedAd> onLoaded);
  void LoadInterstitial(const std::string& unitId, LoadCallback<InterstitialAd> onLoaded);
  // A banner at the bottom of the screen; nothing until its LoadAd.
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId);

  // Null when no full-screen ad is on screen.
  const AdShowState* showing() const { return showing_ ? &showing_->state : nullptr; }
  // The panel's close control; ignored unless the ad is closable.
  void CloseShowing();
  std::vector<const BannerView*> visibleBanners() const;

  // The overlay: modal while a full-screen ad is on screen; its close control closes it.
  bool modal() const override { return showing_.has_value(); }
  void Paint(OverlayPen& pen) const override;
  void Release(glm::vec2 down, glm::vec2 up, glm::vec2 screenSize) override;

 private:
  friend class BannerView;
  friend class FullScreenAd;

  struct Pending {
    long long notBeforeFrame;
    double notBeforeTime;
    std::function<void()> deliver;
  };
  struct Showing {
    std::shared_ptr<FullScreenAd> ad;
    AdShowState state;
  };

  // Runs deliver in a later frame, at least delaySeconds of real time from now.
  void Post(float delaySeconds, std::function<void()> deliver);
  std::optional<AdError> LoadOutcome(const std::string& unitId) const;
  std::optional<AdError> BeginShow(const std::shared_ptr<FullScreenAd>& ad);
  void Forget(const FullScreenAd& ad);  // destroyed while on screen: leaves without events
  template <class Ad>
  void Load(const std::string& unitId, LoadCallback<Ad> onLoaded);
  void Tick();
  void DeliverDue();
  void AdvanceShowing(float dt);
  void EndShow(bool watchedToEnd);

  World& world_;
  int phaseHandler_ = 0;
  AdsConfig config_;
  bool initialized_ = false;
  std::vector<Pending> pending_;
  std::optional<Showing> showing_;
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace engine
