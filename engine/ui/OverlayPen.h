#pragma once
// What a ScreenOverlay draws with, handed to it by UiPainter: plain rectangles, labels in
// the interface's regular font and the pictures of the atlas, all in the batch's pixels (from
// the top left of the view, y down). Place turns a screen rectangle (pixels from the bottom
// left, y up, as UiSystem gives them) into those.
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Font;

// A screen rectangle in the pixels of a batch for a view this tall.
PixelRect ToBatchRect(const UiRect& screenRect, float viewHeight);

class OverlayPen {
 public:
  // font may be null (its file could not be read): labels are then left out.
  OverlayPen(OverlayBatch& batch, glm::vec2 screenSize, const Font* font, OverlayTexture pictures)
      : batch_(batch), screenSize_(screenSize), font_(font), pictures_(pictures) {}

  glm::vec2 screenSize() const { return screenSize_; }
  PixelRect Place(const UiRect& screenRect) const { return ToBatchRect(screenRect, screenSize_.y); }

  void Rect(const PixelRect& rect, const Color& color) { batch_.Rect(rect, color); }
  // One line, centred in rect.
  void Label(const std::string& words, const PixelRect& rect, float pixelHeight, const Color& color);
  void Picture(Sprite picture, const PixelRect& rect, const Color& tint);

 private:
  OverlayBatch& batch_;
  glm::vec2 screenSize_;
  const Font* font_;
  OverlayTexture pictures_;
};

}  // namespace engine
