/*
 * Turns rectangles and textured quads into one triangle list and a list of draws over it. Draws
 * hold positions in the vertex list, so Clear empties both together. Quads are never reordered:
 * later ones paint over earlier ones.
 */
#include "engine/render/OverlayBatch.h"

#include "engine/math/ColorVector.h"

namespace engine {

void OverlayBatch::Clear() {
  vertices_.clear();
  draws_.clear();
}

void OverlayBatch::Rect(const PixelRect& rect, const Color& color) { Image(rect, {0, 0, 1, 1}, color, 0); }

void OverlayBatch::Image(const PixelRect& r, const PixelRect& uv, const Color& tint, OverlayTexture texture) {
  const bool blended = texture != 0 || tint.a < 1.0f;
  // Two opaque rectangles and then a glyph give two draws: vertices 0 to 11, then 12 to 17.
  if (draws_.empty() || draws_.back().texture != texture || draws_.back().blended != blended)
    draws_.push_back({texture, static_cast<std::uint32_t>(vertices_.size()), 0, blended});
  const glm::vec4 c = ToVector(tint);
  const OverlayVertex topLeft{{r.x, r.y}, {uv.x, uv.y}, c};
  const OverlayVertex topRight{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c};
  const OverlayVertex bottomLeft{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c};
  const OverlayVertex bottomRight{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, c};
  vertices_.insert(vertices_.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
  draws_.back().vertexCount += 6;
}

}  // namespace engine
