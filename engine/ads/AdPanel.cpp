/*
 * Works out where the banner and the close control go, and draws them with the full-screen ad's
 * panel through an OverlayPen. Sizes follow the shorter side of the screen, so they hold in
 * portrait and landscape alike. Nothing is kept between calls: Paint draws from the AdShowState it
 * is given, and AdService tests presses against the same CloseRect that Paint draws.
 */
#include "engine/ads/AdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdService.h"
#include "engine/ads/BannerView.h"
#include "engine/ui/OverlayPen.h"

namespace engine {

UiRect AdPanel::BannerRect(glm::vec2 screenSize) {
  // A phone in landscape is about 400 density-independent points tall.
  const float dp = std::min(screenSize.x, screenSize.y) / 400.0f;
  const glm::vec2 size = glm::vec2(BannerView::kWidth, BannerView::kHeight) * dp;
  return {{(screenSize.x - size.x) * 0.5f, 0.0f}, {(screenSize.x + size.x) * 0.5f, size.y}};
}

// A square in the top right corner, a tenth of the shorter side wide. At 1920x1080 the side is 108
// and the margin 37.8, so it runs from (1774.2, 934.2) to (1882.2, 1042.2).
UiRect AdPanel::CloseRect(glm::vec2 screenSize) {
  const float side = std::min(screenSize.x, screenSize.y) * 0.1f;
  const float margin = side * 0.35f;
  const glm::vec2 max = screenSize - margin;
  return {max - side, max};
}

std::string AdPanel::CountdownText(const AdShowState& ad) {
  // Rounded up, so 4.2 s left reads as 5 and the closing words wait until no time remains.
  const int seconds = static_cast<int>(std::ceil(ad.remainingSeconds()));
  if (ad.rewarded) return seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
  return seconds > 0 ? "Ad ends in " + std::to_string(seconds) + " s" : "Ad finished";
}

void AdPanel::Paint(OverlayPen& pen, bool bannerShown, const AdShowState* ad) {
  const glm::vec2 screen = pen.screenSize();
  const float unit = std::min(screen.x, screen.y) / 20.0f;
  // Every banner sits in the same place at the bottom: one drawing shows them all.
  if (bannerShown) {
    const PixelRect banner = pen.Place(BannerRect(screen));
    pen.Rect(banner, {0.96f, 0.96f, 0.93f, 1});
    pen.Rect({banner.x, banner.y, banner.height, banner.height}, {0.98f, 0.62f, 0.15f, 1});
    pen.Label("Advertisement", {banner.x + banner.height, banner.y, banner.width - banner.height, banner.height},
              banner.height * 0.4f, {0.2f, 0.2f, 0.25f, 1});
  }
  if (!ad) return;
  const PixelRect full{0, 0, screen.x, screen.y};
  // Opaque and drawn after the banner, so it hides a banner that is shown at the same time.
  pen.Rect(full, {0.07f, 0.08f, 0.12f, 1});
  pen.Label(ad->rewarded ? "Rewarded advertisement" : "Advertisement", {0, screen.y * 0.3f, screen.x, unit * 2},
            unit * 1.4f, Color::white);
  pen.Label(CountdownText(*ad), {0, screen.y * 0.5f, screen.x, unit * 1.5f}, unit, {0.8f, 0.8f, 0.85f, 1});
  // Progress along the bottom of the panel.
  const float progress = ad->length > 0 ? std::clamp(ad->elapsed / ad->length, 0.0f, 1.0f) : 1.0f;
  // 7.5 s of a 30 s ad fill a quarter of the width. An ad of length 0 gets a full bar, which also
  // avoids dividing by zero.
  pen.Rect({0, screen.y - unit * 0.3f, screen.x * progress, unit * 0.3f}, {0.98f, 0.62f, 0.15f, 1});
  if (ad->closable()) {
    const PixelRect close = pen.Place(CloseRect(screen));
    pen.Picture(*Sprite::Named("circle"), close, {1, 1, 1, 0.9f});
    const PixelRect mark{close.x + close.width * 0.25f, close.y + close.height * 0.25f, close.width * 0.5f,
                         close.height * 0.5f};
    pen.Picture(*Sprite::Named("close"), mark, {0.1f, 0.1f, 0.15f, 1});
  }
}

}  // namespace engine
