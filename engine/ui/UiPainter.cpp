#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/ColorVector.h"
#include "engine/render/Font.h"
#include "engine/render/FontLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayPen.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kLineSpacing = 1.2f;
const PixelRect kWholeTexture{0, 0, 1, 1};

// The three spans of a sliced edge: border, middle, border.
std::array<float, 4> Slices(float start, float length, float border) {
  // Capping the border at half the length stops the two borders from crossing. Start 10, length
  // 100, border 16 gives 10, 26, 94, 110; with length 20 it gives 10, 20, 20, 30, an empty middle.
  const float b = std::min(border, length * 0.5f);
  return {start, start + b, start + length - b, start + length};
}

}  // namespace

UiPainter::UiPainter(const Upload& upload, const std::string& fontFamily) {
  const FontLookup fonts = FontLookup::System();
  const std::string family = fontFamily.empty() ? FontLookup::kDefaultFamily : fontFamily;
  regular_ = Font::Load(fonts.Find(family, FontWeight::Regular), upload);
  bold_ = Font::Load(fonts.Find(family, FontWeight::Bold), upload);
  const std::vector<std::uint8_t> pictures = SpriteAtlas::BuildPixels();
  sprites_ = upload(SpriteAtlas::kSize, SpriteAtlas::kSize, pictures);
  for (int i = 0; i < SpriteAtlas::Count(); ++i) {
    const Sprite sprite = *Sprite::Named(SpriteAtlas::NameOf(i));
    plainMiddles_.push_back(SpriteAtlas::PlainMiddleOf(sprite, pictures));
    inkDepths_.push_back(SpriteAtlas::InkDepthOf(sprite, pictures));
  }
}

// Defined here, where Font is a complete type, as the unique_ptr members need that to delete it.
UiPainter::~UiPainter() = default;

void UiPainter::Paint(World& world, OverlayBatch& batch) const {
  UiSystem& ui = world.Get<UiSystem>();
  const float height = ui.screenSize().y;
  for (const UiElement& e : ui.Layout()) {
    if (!e.graphic || e.alpha <= 0) continue;
    Color color = e.graphic->color();
    if (const auto* button = e.object->GetComponent<Button>(); button && button->enabled())
      color = color * ToColor(button->tint());
    color.a *= e.alpha;
    // Invisible hit areas (the camera pad, a faded-out screen) cost a software rasteriser a
    // full-screen blend each; there is nothing to see.
    if (color.a <= 0.0f) continue;
    const PixelRect rect = ToBatchRect(e.placement.screen(), height);
    const float scale = std::abs(e.placement.scale.y);
    if (const auto* image = dynamic_cast<const Image*>(e.graphic)) PaintImage(batch, *image, rect, scale, color);
    if (const auto* text = dynamic_cast<const Text*>(e.graphic)) PaintText(batch, *text, rect, scale, color);
  }
  OverlayPen pen(batch, ui.screenSize(), regular_.get(), sprites_);
  for (const ScreenOverlay* overlay : world.SubsystemsOf<ScreenOverlay>()) overlay->Paint(pen);
}

void UiPainter::PaintImage(OverlayBatch& batch, const Image& image, const PixelRect& rect, float scale,
                           const Color& color) const {
  const bool pictured = image.sprite.valid();
  const OverlayTexture texture = pictured ? sprites_ : 0;
  PixelRect uv = pictured ? SpriteAtlas::UvOf(image.sprite) : kWholeTexture;
  PixelRect r = rect;
  const float border = SpriteAtlas::BorderOf(image.sprite);

  if (image.type == ImageType::Sliced && border > 0) {
    const auto xs = Slices(r.x, r.width, border * scale), ys = Slices(r.y, r.height, border * scale);
    const float texels = border / SpriteAtlas::kSize;
    const auto us = Slices(uv.x, uv.width, texels), vs = Slices(uv.y, uv.height, texels);
    const auto index = static_cast<std::size_t>(image.sprite.index());
    const std::optional<Color>& plainMiddle = plainMiddles_.at(index);
    // A border strip keeps its texture only as deep as its own colours go, where the border
    // is drawn at its full size.
    const float inked = plainMiddle ? static_cast<float>(inkDepths_.at(index)) * scale : border * scale;
    const auto fullBorder = [&](const std::array<float, 4>& at) { return at[1] - at[0] >= border * scale - 1e-3f; };
    const bool cutX = fullBorder(xs), cutY = fullBorder(ys);
    std::array<PixelRect, 4> plainParts{};  // of the strips, drawn after the textured parts
    std::size_t plainCount = 0;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        PixelRect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
        PixelRect partUv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
        if (part.width <= 0 || part.height <= 0 || (row == 1 && col == 1 && plainMiddle)) continue;
        const bool across = row == 1 && col != 1 && cutX, down = col == 1 && row != 1 && cutY;
        if (plainMiddle && (across || down) && inked < border * scale) {
          // The strip's outer part (away from the middle) keeps the texture.
          const bool nearEnd = across ? col == 2 : row == 2;
          float& start = across ? part.x : part.y;
          float& length = across ? part.width : part.height;
          float& uvStart = across ? partUv.x : partUv.y;
          float& uvLength = across ? partUv.width : partUv.height;
          const float plainLength = length - inked, uvPlain = uvLength * plainLength / length;
          PixelRect plain = part;
          (across ? plain.width : plain.height) = plainLength;
          if (nearEnd) {
            start += plainLength;
            uvStart += uvPlain;
          } else {
            (across ? plain.x : plain.y) = start + inked;
          }
          length = inked;
          uvLength -= uvPlain;
          plainParts[plainCount++] = plain;
        }
        batch.Image(part, partUv, color, texture);
      }
    // The parts do not overlap, so the plain ones may come last: one change of texture, not two.
    const PixelRect middle{xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]};
    if (plainMiddle && middle.width > 0 && middle.height > 0) batch.Rect(middle, color * *plainMiddle);
    for (std::size_t i = 0; i < plainCount; ++i) batch.Rect(plainParts[i], color * *plainMiddle);
    return;
  }
  if (image.type == ImageType::Filled) {
    const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    if (image.fillMethod == FillMethod::Horizontal) {
      if (image.fillOrigin == FillOrigin::Right) {
        r.x += r.width * (1 - f);
        uv.x += uv.width * (1 - f);
      }
      r.width *= f;
      uv.width *= f;
    } else {
      if (image.fillOrigin != FillOrigin::Top) {  // from the bottom, which is the far end in the batch
        r.y += r.height * (1 - f);
        uv.y += uv.height * (1 - f);
      }
      r.height *= f;
      uv.height *= f;
    }
  }
  batch.Image(r, uv, color, texture);
}

void UiPainter::PaintText(OverlayBatch& batch, const Text& text, const PixelRect& rect, float scale,
                          const Color& color) const {
  float px = text.fontSize * scale;
  if (px <= 0) return;
  // Small screens draw text larger than its share of the screen rather than unreadable.
  px = std::max(px, kSmallestText);
  const std::vector<TextRun> runs =
      text.richText ? ParseRichText(text.text, color, text.bold) : PlainTextRuns(text.text, color, text.bold);
  const auto fontOf = [&](const TextRun& run) { return run.bold && bold_ ? bold_.get() : regular_.get(); };
  const auto layout = [&] {
    return LayoutRichText(runs, px, [&](const TextRun& run) {
      const Font* font = fontOf(run);
      return font ? font->Measure(run.text, px) : 0.0f;
    });
  };
  auto lines = layout();
  if (text.bestFit && !lines.empty()) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    const float tall = px * kLineSpacing * static_cast<float>(lines.size());
    const float fit = std::min({1.0f, widest > 0 ? rect.width / widest : 1.0f, rect.height / tall});
    if (fit < 1.0f) {
      px = std::max(px * fit, std::min(px, kSmallestText));
      lines = layout();
    }
  }

  const int anchor = static_cast<int>(text.alignment);
  const float lineHeight = px * kLineSpacing;
  const float total = lineHeight * static_cast<float>(lines.size());
  const float top = anchor / 3 == 0   ? rect.y
                    : anchor / 3 == 1 ? rect.y + (rect.height - total) * 0.5f
                                      : rect.y + rect.height - total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    const float left = anchor % 3 == 0   ? rect.x
                       : anchor % 3 == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                         : rect.x + rect.width - line.width;
    const float y = top + lineHeight * static_cast<float>(i) + (lineHeight - px) * 0.5f;
    for (const TextLine::Piece& piece : line.pieces) {
      const TextRun& run = *piece.run;
      if (run.kind == TextRun::Kind::Sprite) {
        if (run.sprite >= static_cast<int>(text.sprites.size())) continue;
        const Sprite sprite = text.sprites[static_cast<std::size_t>(run.sprite)];
        if (sprite.valid())
          batch.Image({left + piece.x, y, px, px}, SpriteAtlas::UvOf(sprite), {1, 1, 1, run.color.a}, sprites_);
        continue;
      }
      if (const Font* font = fontOf(run)) font->Draw(batch, {left + piece.x, y}, run.text, px, run.color);
    }
  }
}

}  // namespace engine
