#include "engine/render/OverlayBatch.h"

#include <algorithm>

#include "engine/math/ColorVector.h"

namespace engine {
namespace {

// Sharing an edge is not overlapping: such quads have no pixel in common.
bool QuadsOverlap(const PixelRect& a, const PixelRect& b) {
  const auto spansOverlap = [](float a0, float aLength, float b0, float bLength) {
    return std::min(a0, a0 + aLength) < std::max(b0, b0 + bLength) && std::min(b0, b0 + bLength) < std::max(a0, a0 + aLength);
  };
  return spansOverlap(a.x, a.width, b.x, b.width) && spansOverlap(a.y, a.height, b.y, b.height);
}

}  // namespace

void OverlayBatch::Clear() {
  vertices_.clear();
  draws_.clear();
  uncovered_.clear();
}

void OverlayBatch::Rect(const PixelRect& rect, const Color& color) { Image(rect, {0, 0, 1, 1}, color, 0); }

void OverlayBatch::Image(const PixelRect& r, const PixelRect& uv, const Color& tint, OverlayTexture texture) {
  const bool blended = texture != 0 || tint.a < 1.0f;
  // Cover is drawn before everything else, so it must not overlap what it came after.
  const bool cover = !blended && std::none_of(uncovered_.begin(), uncovered_.end(),
                                              [&](const PixelRect& earlier) { return QuadsOverlap(earlier, r); });
  if (!cover) uncovered_.push_back(r);
  if (draws_.empty() || draws_.back().texture != texture || draws_.back().blended != blended ||
      draws_.back().cover != cover)
    draws_.push_back({texture, static_cast<std::uint32_t>(vertices_.size()), 0, blended, cover});
  const glm::vec4 c = ToVector(tint);
  const OverlayVertex topLeft{{r.x, r.y}, {uv.x, uv.y}, c};
  const OverlayVertex topRight{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c};
  const OverlayVertex bottomLeft{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c};
  const OverlayVertex bottomRight{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, c};
  vertices_.insert(vertices_.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
  draws_.back().vertexCount += 6;
}

}  // namespace engine
