#pragma once
// How the advertising stand-in looks on screen: the banner at the bottom centre, and over
// everything the panel of the full-screen ad on show (its kind, the countdown, a progress
// bar and, once it may be closed, the close control). Screen rectangles are pixels from
// the bottom left, y up.
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/UiPlacement.h"

namespace engine {

class OverlayPen;
struct AdShowState;

class AdPanel {
 public:
  static UiRect BannerRect(glm::vec2 screenSize);
  // Pressed and released inside it closes the ad on show, when it may be closed.
  static UiRect CloseRect(glm::vec2 screenSize);
  // The words on the full-screen panel.
  static std::string CountdownText(const AdShowState& ad);

  // showing: the full-screen ad on show, or null.
  static void Paint(OverlayPen& pen, bool bannerShown, const AdShowState* showing);
};

}  // namespace engine
