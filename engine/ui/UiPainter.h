#pragma once
// Draws a world's interface into an OverlayBatch: every shown canvas in order, then the
// world's screen overlays (ScreenOverlay.h) over everything. CPU only; the textures are made through the given upload
// (the window passes OverlayRenderer::CreateTexture): the pictures' once, the fonts' pages as text first needs them.
// The fonts are the given family's, found through the system's font configuration; construction throws FontNotFound
// when the system has no font at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/OverlayBatch.h"

namespace engine {

class Font;
class World;
class Image;
class Text;

class UiPainter {
 public:
  using Upload = std::function<OverlayTexture(int width, int height, const std::vector<std::uint8_t>& rgba)>;

  // Text is never drawn smaller than this many pixels, whatever the screen or a best fit asks.
  static constexpr float kSmallestText = 12.0f;

  // fontFamily: the family the interface's text is drawn in; empty: FontLookup::kDefaultFamily.
  UiPainter(const Upload& upload, const std::string& fontFamily);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // For a view of the size of the world's viewport.
  void Paint(World& world, OverlayBatch& batch) const;

  // The regular font, for others drawing over the interface (null when its file cannot be read).
  const Font* regularFont() const { return regular_.get(); }

 private:
  // Rectangles here are in the batch's pixels, from the top left of the view.
  void PaintImage(OverlayBatch& batch, const Image& image, const PixelRect& rect, float scale,
                  const Color& color) const;
  void PaintText(OverlayBatch& batch, const Text& text, const PixelRect& rect, float scale, const Color& color) const;
  std::unique_ptr<Font> regular_, bold_;
  OverlayTexture sprites_ = 0;
  // By sprite index: the colour of a sliced picture's middle where it is one colour, and how
  // deep its border strips have colours of their own (SpriteAtlas::InkDepthOf). That middle,
  // and the strips past that depth, are drawn as plain rectangles: a texture lookup per
  // pixel costs a software rasteriser dearly over a large panel.
  std::vector<std::optional<Color>> plainMiddles_;
  std::vector<int> inkDepths_;
};

}  // namespace engine
