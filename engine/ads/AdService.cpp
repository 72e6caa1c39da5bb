/*
 * Plays the part of an ad network with a queue of delayed callbacks and at most one full-screen ad
 * at a time. Requests settle their outcome at once but answer through Post; Tick, run in the Input
 * phase, first delivers what is due and then advances the ad on screen. BeginShow suspends the
 * world's clock, and both ways off the screen, EndShow and Forget, must resume it.
 */
#include "engine/ads/AdService.h"

#include <algorithm>

#include "engine/ads/AdPanel.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/math/Random.h"

namespace engine {
namespace {
// Float drift in summed frame times must not hold anything back by a frame.
constexpr double kTimeSlack = 1e-6;
// Coarser than kTimeSlack, since an ad's elapsed time is summed in float rather than double.
constexpr float kShowSlack = 1e-4f;
}  // namespace

AdService::AdService(World& world) : world_(world), config_(AdsConfig::FromSettings()) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Input, [this] { Tick(); });
}

// The handler captures this, so it must not outlast the service.
AdService::~AdService() { world_.RemovePhaseHandler(phaseHandler_); }

void AdService::Post(float delaySeconds, std::function<void()> deliver) {
  const Clock& clock = world_.clock();
  // Even with no delay the entry waits for the next frame number; a negative delay counts as 0.
  pending_.push_back({clock.frameCount + 1, clock.unscaledTime + std::max(0.0f, delaySeconds), std::move(deliver)});
}

void AdService::Initialize(std::function<void()> onComplete) {
  Post(0, [this, onComplete = std::move(onComplete)] {
    // Set before the callback runs, so onComplete already sees isInitialized() as true.
    initialized_ = true;
    if (onComplete) onComplete();
  });
}

// The checks run in order, so an empty unit id is reported even when failLoad is set. A fillRate
// of 0 never fills and makes no draw.
std::optional<AdError> AdService::LoadOutcome(const std::string& unitId) const {
  if (unitId.empty()) return AdError{AdErrorCode::InvalidRequest, "no ad unit id"};
  if (config_.failLoad) return AdError{AdErrorCode::NetworkError, "the ad request failed"};
  // Only a partial fill rate draws, so the default setup leaves the game's random sequence alone.
  const bool fills =
      config_.fillRate >= 1 || (config_.fillRate > 0 && Random::Stream("ads").value() < config_.fillRate);
  if (!fills) return AdError{AdErrorCode::NoFill, "no ad to show for " + unitId};
  return std::nullopt;
}

template <class Ad>
void AdService::Load(const std::string& unitId, LoadCallback<Ad> onLoaded) {
  // Decided at the time of the request: a SetConfig during the delay no longer changes this
  // answer.
  const std::optional<AdError> error = LoadOutcome(unitId);
  Post(config_.loadDelay, [this, unitId, error, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (error)
      onLoaded(nullptr, error);
    else
      onLoaded(std::make_shared<Ad>(*this, unitId), std::nullopt);
  });
}

void AdService::LoadRewarded(const std::string& unitId, LoadCallback<RewardedAd> onLoaded) {
  Load<RewardedAd>(unitId, std::move(onLoaded));
}

void AdService::LoadInterstitial(const std::string& unitId, LoadCallback<InterstitialAd> onLoaded) {
  Load<InterstitialAd>(unitId, std::move(onLoaded));
}

std::shared_ptr<BannerView> AdService::CreateBanner(const std::string& unitId) {
  std::erase_if(banners_, [](const auto& b) { return b.expired(); });
  auto banner = std::make_shared<BannerView>(*this, unitId);
  // Only a weak reference is kept, so a banner lasts as long as its owners hold it. Expired
  // entries are dropped at the next CreateBanner.
  banners_.push_back(banner);
  return banner;
}

std::vector<const BannerView*> AdService::visibleBanners() const {
  std::vector<const BannerView*> visible;
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && banner->isVisible()) visible.push_back(banner.get());
  return visible;
}

void AdService::Paint(OverlayPen& pen) const { AdPanel::Paint(pen, !visibleBanners().empty(), showing()); }

void AdService::Release(glm::vec2 down, glm::vec2 up, glm::vec2 screenSize) {
  const UiRect close = AdPanel::CloseRect(screenSize);
  // Both ends of the press must lie inside, so sliding off the control cancels it.
  if (close.Contains(down) && close.Contains(up)) CloseShowing();
}

std::optional<AdError> AdService::BeginShow(const std::shared_ptr<FullScreenAd>& ad) {
  if (ad->shown_) return AdError{AdErrorCode::NotReady, "the ad was already shown"};
  if (showing_) return AdError{AdErrorCode::AlreadyShowing, "another ad is on screen"};
  // Marked before the failShow check, so a failed show uses the ad up, while AlreadyShowing above
  // leaves it free for another try.
  ad->shown_ = true;
  if (config_.failShow) return AdError{AdErrorCode::Internal, "the ad could not be shown"};
  showing_ = Showing{ad, AdShowState{ad->unitId(), ad->isRewarded(), config_.showLength, 0}};
  world_.clock().suspended = true;  // the game stands still under the advertisement
  return std::nullopt;
}

void AdService::Forget(const FullScreenAd& ad) {
  if (showing_ && showing_->ad.get() == &ad) {
    showing_.reset();
    world_.clock().suspended = false;
  }
}

void AdService::CloseShowing() {
  if (!showing_ || !showing_->state.closable()) return;
  // A rewarded ad closed within kShowSlack of its end still counts as watched.
  EndShow(showing_->state.elapsed + kShowSlack >= showing_->state.length);
}

void AdService::EndShow(bool watchedToEnd) {
  // Taken out before the reset, then held by the posted callback, so the ad lives until Closed has
  // run.
  std::shared_ptr<FullScreenAd> ad = std::move(showing_->ad);
  showing_.reset();
  world_.clock().suspended = false;
  Post(0, [ad, watchedToEnd] { ad->Closed(watchedToEnd); });
}

void AdService::Tick() {
  DeliverDue();
  AdvanceShowing(world_.clock().unscaledDeltaTime);
}

void AdService::DeliverDue() {
  const Clock& clock = world_.clock();
  // Due callbacks are moved out before any runs: one that posts would grow pending_ and invalidate
  // the iterator. They run in the order they were posted.
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->notBeforeFrame <= clock.frameCount && it->notBeforeTime <= clock.unscaledTime + kTimeSlack) {
      due.push_back(std::move(it->deliver));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Whatever these callbacks post waits for the next frame.
  for (auto& deliver : due) deliver();
}

void AdService::AdvanceShowing(float dt) {
  if (!showing_) return;
  AdShowState& state = showing_->state;
  state.elapsed += dt;
  // closeEarly ends a rewarded ad halfway and unrewarded: one of 30 s goes at 15 s. EndShow
  // destroys what state refers to, so nothing may read it afterwards.
  if (config_.closeEarly && state.rewarded && state.elapsed + kShowSlack >= state.length / 2) {
    EndShow(false);
  } else if (config_.autoClose && state.elapsed + kShowSlack >= state.length) {
    EndShow(true);
  }
}

}  // namespace engine
