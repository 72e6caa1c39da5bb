/*
 * Turns a TrueType file into an atlas of glyph images with their metrics, then lays text out from
 * it. Load packs the glyphs at one baked height and returns null when it cannot; Measure and Draw
 * both walk the text through ForEachGlyph, which decodes it and scales the baked metrics to the
 * height asked for. Sharing that walk keeps the measured width equal to the drawn one.
 */
#include "engine/render/Font.h"

#include "engine/platform/DataFile.h"
#include "engine/platform/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {
namespace {

// The next code point of UTF-8 text; malformed bytes come out as '?'.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // The lead byte tells how many bytes follow; a stray continuation byte (0x80 to 0xBF) gives -1.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return U'?';
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra bytes.
  // So C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t cp = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is not consumed, so the next call starts on it and a valid character
    // after a cut sequence survives.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'?';
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace

std::string Font::DefaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::unique_ptr<Font> Font::Load(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadDataFile(path, DataKind::Font);
  } catch (const DataFileError& e) {
    Log::Warning(std::string("font: ") + e.what());
    return nullptr;
  }
  if (bytes.empty()) {
    Log::Warning("font: " + path + " is empty");
    return nullptr;
  }

  const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(file, 0);
  if (offset < 0 || !stbtt_InitFont(&info, file, offset)) {
    Log::Warning("font: not a TrueType font: " + path);
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize * kAtlasSize));
  std::array<stbtt_packedchar, kCount> packed{};
  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) return nullptr;
  stbtt_PackSetOversampling(&pack, 2, 1);
  const bool fits = stbtt_PackFontRange(&pack, file, offset, kBakeHeight, kFirst, kCount, packed.data());
  stbtt_PackEnd(&pack);
  // A partly filled atlas is still used, with only a warning.
  if (!fits) Log::Warning("font: not every glyph fits the atlas: " + path);

  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  font->ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakeHeight);
  constexpr float texel = 1.0f / kAtlasSize;
  for (int i = 0; i < kCount; ++i) {
    const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
    Glyph& g = font->glyphs_[static_cast<std::size_t>(i)];
    g.uv = {p.x0 * texel, p.y0 * texel, (p.x1 - p.x0) * texel, (p.y1 - p.y0) * texel};
    g.offset = {p.xoff, p.yoff};
    g.size = {p.xoff2 - p.xoff, p.yoff2 - p.yoff};
    g.advance = p.xadvance;
  }
  font->atlas_.assign(coverage.size() * 4, 255);
  for (std::size_t i = 0; i < coverage.size(); ++i) font->atlas_[i * 4 + 3] = coverage[i];
  return font;
}

template <class Visit>
void Font::ForEachGlyph(std::string_view text, float pixelHeight, Visit&& visit) const {
  const float scale = pixelHeight / kBakeHeight;
  float pen = 0;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    // '?' is itself in the baked range, so the index below stays inside glyphs_.
    if (cp < kFirst || cp >= kFirst + kCount) cp = U'?';
    const Glyph& g = glyphs_[cp - kFirst];
    visit(g, pen, scale);
    pen += g.advance * scale;
  }
}

float Font::Measure(std::string_view text, float pixelHeight) const {
  float width = 0;
  // Each glyph overwrites the width, so the end of the last one remains; empty text gives 0.
  ForEachGlyph(text, pixelHeight, [&](const Glyph& g, float pen, float scale) { width = pen + g.advance * scale; });
  return width;
}

float Font::Draw(OverlayBatch& batch, OverlayTexture atlas, glm::vec2 topLeft, std::string_view text,
                 float pixelHeight, const Color& color) const {
  const float baseline = topLeft.y + ascent_ * pixelHeight / kBakeHeight;
  float width = 0;
  ForEachGlyph(text, pixelHeight, [&](const Glyph& g, float pen, float scale) {
    // A glyph without area, such as a space, adds no quad but still moves the pen.
    if (g.size.x > 0 && g.size.y > 0)
      batch.Image({topLeft.x + pen + g.offset.x * scale, baseline + g.offset.y * scale, g.size.x * scale, g.size.y * scale},
                  g.uv, color, atlas);
    width = pen + g.advance * scale;
  });
  return width;
}

}  // namespace engine
