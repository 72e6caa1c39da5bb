#pragma once
// A TrueType or OpenType font, its glyphs baked on demand into pages of 128 code points
// (a page is baked the first time text needs one of its characters, and uploaded through
// the given Upload the first time it is drawn), and single lines laid out with it as
// textured quads in an OverlayBatch, kerned pair by pair. Everything in the font's
// character map below U+10000 can be drawn (the whole of Latin, Greek and Cyrillic with
// DejaVu Sans); a character the font lacks, or malformed UTF-8, draws as '?'.
// Baking and upload happen inside Measure and Draw, on the thread that owns the GL
// context; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/OverlayBatch.h"

namespace engine {

class Font {
 public:
  using Upload = std::function<OverlayTexture(int width, int height, const std::vector<std::uint8_t>& rgba)>;

  static constexpr int kPageSize = 128;  // code points a page holds

  // One page of glyphs: their coverage, single channel, row by row.
  struct Page {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
  };

  // Null (and a logged warning) if the file is missing, too large or not a font.
  static std::unique_ptr<Font> Load(const std::string& path, Upload upload);
  ~Font();

  // Width of one line at the given pixel height (UTF-8).
  float Measure(std::string_view text, float pixelHeight) const;
  // One line with its top at topLeft.y; returns the width drawn.
  float Draw(OverlayBatch& batch, glm::vec2 topLeft, std::string_view text, float pixelHeight,
             const Color& color) const;

  // Whether the font has a glyph of its own for the code point.
  bool Has(char32_t codePoint) const;
  // The page a code point's glyph lies in (baked now if it was not yet), and where in it,
  // in pixels; for looking at what is drawn.
  const Page& PageOf(char32_t codePoint) const;
  PixelRect PixelsOf(char32_t codePoint) const;

 private:
  struct Face;
  struct Glyph {
    PixelRect uv;        // in its page, 0..1
    glm::vec2 offset{};  // of the quad's top left from the pen, at the baked height
    glm::vec2 size{};
    float advance = 0;
    int index = 0;  // in the font, 0 when it has none
  };
  struct BakedPage {
    Page pixels;
    std::vector<Glyph> glyphs;
    OverlayTexture texture = 0;  // 0 until first drawn
  };
  struct Placed {
    const Glyph* glyph;
    BakedPage* page;  // the font's own cache: drawing uploads it
  };

  Font(std::unique_ptr<Face> face, Upload upload);
  // The glyph drawn for a code point: its own, else '?'.
  Placed GlyphOf(char32_t codePoint) const;
  BakedPage& Bake(std::size_t pageIndex) const;
  float Kerning(const Glyph& left, const Glyph& right) const;  // at the baked height
  template <class Visit>
  void ForEachGlyph(std::string_view text, float pixelHeight, Visit&& visit) const;

  std::unique_ptr<Face> face_;
  Upload upload_;
  float ascent_ = 0;  // at the baked height
  mutable std::vector<std::unique_ptr<BakedPage>> pages_;
  mutable std::unordered_map<std::uint64_t, float> kerning_;  // by the pair's glyph indexes, as met
};

}  // namespace engine
