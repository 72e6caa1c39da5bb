#pragma once
// A TrueType font baked into a glyph atlas (Latin-1), and text laid out with it as
// textured quads in an OverlayBatch. CPU only: upload atlasPixels() with
// OverlayRenderer::CreateTexture and pass that texture when drawing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/OverlayBatch.h"

namespace engine {

class Font {
 public:
  // Null (and a logged warning) if the file is missing, too large or not a font.
  static std::unique_ptr<Font> Load(const std::string& path);
  // The font that ships with the system the game runs on.
  static std::string DefaultPath();

  // Width of one line at the given pixel height (UTF-8; unknown characters draw as '?').
  float Measure(std::string_view text, float pixelHeight) const;
  // One line with its top at topLeft.y; returns the width drawn.
  float Draw(OverlayBatch& batch, OverlayTexture atlas, glm::vec2 topLeft, std::string_view text, float pixelHeight,
             const Color& color) const;

  int atlasWidth() const { return kAtlasSize; }
  int atlasHeight() const { return kAtlasSize; }
  const std::vector<std::uint8_t>& atlasPixels() const { return atlas_; }  // RGBA: white, coverage in alpha

 private:
  static constexpr int kAtlasSize = 1024;
  static constexpr float kBakeHeight = 48.0f;
  static constexpr int kFirst = 32;
  static constexpr int kCount = 224;  // U+0020 .. U+00FF

  struct Glyph {
    PixelRect uv;        // in the atlas, 0..1
    glm::vec2 offset{};  // of the quad's top left from the pen, at the baked height
    glm::vec2 size{};
    float advance = 0;
  };
  Font() = default;
  template <class Visit>
  void ForEachGlyph(std::string_view text, float pixelHeight, Visit&& visit) const;

  std::array<Glyph, kCount> glyphs_{};
  float ascent_ = 0;  // at the baked height
  std::vector<std::uint8_t> atlas_;
};

}  // namespace engine
