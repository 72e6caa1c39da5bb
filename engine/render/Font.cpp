/*
 * Lays out single lines of UTF-8 text as textured quads. Load reads a font file and keeps its
 * bytes; Measure and Draw then share ForEachGlyph, which decodes the text, finds each glyph
 * through GlyphOf and moves a pen along the line. GlyphOf bakes the glyph's page on first need,
 * and Draw uploads a page when its first visible glyph is drawn. Metrics are kept at the baked
 * height and scaled to the asked one, so one page serves text of every size. The const methods
 * fill the mutable page and kerning caches.
 */
#include "engine/render/Font.h"

#include "engine/platform/DataFile.h"
#include "engine/platform/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {
namespace {

constexpr float kBakeHeight = 48.0f;
constexpr char32_t kLastCodePoint = 0xFFFF;  // pages cover the basic multilingual plane
constexpr char32_t kMissing = U'?';
// A page is packed at this width and the first of these heights it fits.
constexpr int kPageWidth = 1024;
constexpr int kPageHeights[] = {512, 1024, 2048};

// The next code point of UTF-8 text; malformed bytes come out as '?'.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  // The cast matters: where char is signed, bytes from 0x80 up would be negative and fail the
  // comparisons below.
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // Bytes 0x80 to 0xBF only continue a character, so one met here as a lead gives -1 and a single
  // '?'.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return kMissing;
  // Keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further bytes. For C3
  // A9, 0xC3 & 0x1F is 3, then (3 << 6) | 0x29 gives 0xE9, 'é'.
  char32_t cp = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The byte that breaks a sequence is not consumed, so it is read again as the start of the
    // next character.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kMissing;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace

// Held by pointer so that the bytes stay at one address while ownership passes from Load to the
// Font; info points into them.
struct Font::Face {
  std::string bytes;  // the file: stb reads the tables from it as long as the font lives
  stbtt_fontinfo info{};
  int offset = 0;
  float scale = 0;  // font units to pixels at the baked height
};

// One empty slot for each page of the plane: 65536 / 128 = 512. The vector is not resized
// afterwards.
Font::Font(std::unique_ptr<Face> face, Upload upload)
    : face_(std::move(face)), upload_(std::move(upload)), pages_((kLastCodePoint + 1) / kPageSize) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, Upload upload) {
  auto face = std::make_unique<Face>();
  try {
    face->bytes = ReadDataFile(path, DataKind::Font);
  } catch (const DataFileError& e) {
    Log::Warning(std::string("font: ") + e.what());
    return nullptr;
  }
  if (face->bytes.empty()) {
    Log::Warning("font: " + path + " is empty");
    return nullptr;
  }
  const auto* file = reinterpret_cast<const unsigned char*>(face->bytes.data());
  face->offset = stbtt_GetFontOffsetForIndex(file, 0);
  // The offset is negative when the data holds no font at index 0, so it is tested before stb
  // parses any table.
  if (face->offset < 0 || !stbtt_InitFont(&face->info, file, face->offset)) {
    Log::Warning("font: not a TrueType or OpenType font: " + path);
    return nullptr;
  }
  face->scale = stbtt_ScaleForPixelHeight(&face->info, kBakeHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
  std::unique_ptr<Font> font(new Font(std::move(face), std::move(upload)));
  // Font units become pixels at the baked height; Draw scales the result again for the height
  // asked for.
  font->ascent_ = static_cast<float>(ascent) * font->face_->scale;
  return font;
}

bool Font::Has(char32_t codePoint) const {
  // Glyph index 0 is the font's "missing" glyph, so it counts as not having the character.
  return codePoint <= kLastCodePoint && stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint)) != 0;
}

// Returns the page from its slot, or packs all 128 code points of it and keeps the result. Pages
// live on the heap and are not dropped while the font lives, so the glyph and page pointers handed
// out by GlyphOf stay valid while other pages are baked.
Font::BakedPage& Font::Bake(std::size_t pageIndex) const {
  std::unique_ptr<BakedPage>& slot = pages_[pageIndex];
  if (slot) return *slot;
  auto page = std::make_unique<BakedPage>();
  const int first = static_cast<int>(pageIndex) * kPageSize;
  std::vector<stbtt_packedchar> packed(kPageSize);
  const auto* file = reinterpret_cast<const unsigned char*>(face_->bytes.data());
  for (const int height : kPageHeights) {
    // Each attempt starts from a fresh, zeroed bitmap, so nothing drawn by a failed smaller try is
    // left in it.
    page->pixels = {kPageWidth, height, std::vector<std::uint8_t>(static_cast<std::size_t>(kPageWidth * height))};
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, page->pixels.coverage.data(), kPageWidth, height, 0, 1, nullptr)) break;
    // Glyphs are rasterised at twice the horizontal resolution, which smooths them at fractional
    // pen positions.
    stbtt_PackSetOversampling(&pack, 2, 1);
    const bool fits = stbtt_PackFontRange(&pack, file, face_->offset, kBakeHeight, first, kPageSize, packed.data());
    stbtt_PackEnd(&pack);
    if (fits) break;
    if (height == kPageHeights[std::size(kPageHeights) - 1])
      Log::Warning("font: not every glyph from code point " + std::to_string(first) + " on fits its page");
  }
  const float texelX = 1.0f / static_cast<float>(page->pixels.width);
  const float texelY = 1.0f / static_cast<float>(page->pixels.height);
  page->glyphs.resize(kPageSize);
  for (int i = 0; i < kPageSize; ++i) {
    const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
    Glyph& g = page->glyphs[static_cast<std::size_t>(i)];
    g.uv = {p.x0 * texelX, p.y0 * texelY, (p.x1 - p.x0) * texelX, (p.y1 - p.y0) * texelY};
    g.offset = {p.xoff, p.yoff};
    // Taken from the offsets, not from the packed box, because oversampling doubles the box's
    // width: 40 texels across are 20 pixels at the baked height.
    g.size = {p.xoff2 - p.xoff, p.yoff2 - p.yoff};
    g.advance = p.xadvance;
    g.index = stbtt_FindGlyphIndex(&face_->info, first + i);
  }
  slot = std::move(page);
  return *slot;
}

// Splits the code point into page and place: U+0416 is 1046, so page 8, glyph 22. A character the
// font lacks is looked up again as '?'. The second test ends that recursion when '?' itself is
// missing, and the font's glyph 0 is used.
Font::Placed Font::GlyphOf(char32_t codePoint) const {
  if (codePoint > kLastCodePoint) codePoint = kMissing;
  BakedPage* page = &Bake(codePoint / kPageSize);
  const Glyph* glyph = &page->glyphs[codePoint % kPageSize];
  if (glyph->index == 0 && codePoint != kMissing) return GlyphOf(kMissing);
  return {glyph, page};
}

const Font::Page& Font::PageOf(char32_t codePoint) const { return GlyphOf(codePoint).page->pixels; }

PixelRect Font::PixelsOf(char32_t codePoint) const {
  const Placed placed = GlyphOf(codePoint);
  const Page& page = placed.page->pixels;
  const PixelRect& uv = placed.glyph->uv;
  // Undoes the division by the page size made in Bake, giving texels of the page.
  return {uv.x * static_cast<float>(page.width), uv.y * static_cast<float>(page.height),
          uv.width * static_cast<float>(page.width), uv.height * static_cast<float>(page.height)};
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  // The left index fills the high half and the right the low half, so the pairs (5, 9) and (9, 5)
  // get separate entries.
  const std::uint64_t pair = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left.index)) << 32) |
                             static_cast<std::uint32_t>(right.index);
  // Looked up in the font once per pair: its tables are searched, the map is hashed.
  auto [at, added] = kerning_.try_emplace(pair, 0.0f);
  if (added)
    at->second = static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, left.index, right.index)) * face_->scale;
  return at->second;
}

// Calls visit with each glyph, the pen's x from the line's start and the scale from the baked
// height: text 24 pixels high has scale 0.5. Kerning moves the pen before the visit, so the
// position passed on already includes it. The loop has no step of its own because NextCodePoint
// advances i by at least one byte.
template <class Visit>
void Font::ForEachGlyph(std::string_view text, float pixelHeight, Visit&& visit) const {
  const float scale = pixelHeight / kBakeHeight;
  float pen = 0;
  const Glyph* previous = nullptr;
  for (std::size_t i = 0; i < text.size();) {
    const Placed placed = GlyphOf(NextCodePoint(text, i));
    if (previous) pen += Kerning(*previous, *placed.glyph) * scale;
    visit(placed, pen, scale);
    pen += placed.glyph->advance * scale;
    previous = placed.glyph;
  }
}

float Font::Measure(std::string_view text, float pixelHeight) const {
  float width = 0;
  // Each visit overwrites the width, so the last glyph's right-hand pen position stands; empty
  // text gives 0.
  ForEachGlyph(text, pixelHeight,
               [&](const Placed& p, float pen, float scale) { width = pen + p.glyph->advance * scale; });
  return width;
}

float Font::Draw(OverlayBatch& batch, glm::vec2 topLeft, std::string_view text, float pixelHeight,
                 const Color& color) const {
  // Glyph offsets are relative to the baseline, so the line's top is moved down by the scaled
  // ascent.
  const float baseline = topLeft.y + ascent_ * pixelHeight / kBakeHeight;
  float width = 0;
  ForEachGlyph(text, pixelHeight, [&](const Placed& p, float pen, float scale) {
    const Glyph& g = *p.glyph;
    // Glyphs without an outline, such as the space, add no quad and cause no upload, but still
    // count towards the width.
    if (g.size.x > 0 && g.size.y > 0) {
      BakedPage& page = *p.page;
      // Without an upload function the texture stays 0 and the quads are still added to the batch.
      if (!page.texture && upload_) {
        std::vector<std::uint8_t> rgba(page.pixels.coverage.size() * 4, 255);  // white, coverage in alpha
        for (std::size_t i = 0; i < page.pixels.coverage.size(); ++i) rgba[i * 4 + 3] = page.pixels.coverage[i];
        page.texture = upload_(page.pixels.width, page.pixels.height, rgba);
      }
      batch.Image(
          {topLeft.x + pen + g.offset.x * scale, baseline + g.offset.y * scale, g.size.x * scale, g.size.y * scale},
          g.uv, color, page.texture);
    }
    width = pen + g.advance * scale;
  });
  return width;
}

}  // namespace engine
