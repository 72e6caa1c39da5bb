/*
 * Flips y-up screen rectangles into batch pixels and forwards labels and pictures to the batch.
 */
#include "engine/ui/OverlayPen.h"

#include <glm/common.hpp>

#include "engine/render/Font.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

PixelRect ToBatchRect(const UiRect& r, float viewHeight) {
  const glm::vec2 lo = glm::min(r.min, r.max), hi = glm::max(r.min, r.max);
  // Swapped corners are sorted first. In a 1080 high view, y from 100 to 300 becomes top 780,
  // height 200.
  return {lo.x, viewHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
}

void OverlayPen::Label(const std::string& words, const PixelRect& rect, float pixelHeight, const Color& color) {
  if (!font_) return;
  const float width = font_->Measure(words, pixelHeight);
  // Text wider than rect overhangs both sides equally.
  font_->Draw(batch_, {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - pixelHeight) * 0.5f}, words,
              pixelHeight, color);
}

void OverlayPen::Picture(Sprite picture, const PixelRect& rect, const Color& tint) {
  batch_.Image(rect, SpriteAtlas::UvOf(picture), tint, pictures_);
}

}  // namespace engine
