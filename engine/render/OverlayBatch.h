#pragma once
// Flat 2D drawing over the scene, gathered on the CPU: coloured rectangles and
// textured quads (text glyphs, pictures), in pixels from the top left of the view.
// An OverlayRenderer draws it; nothing here needs GL.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// Made by OverlayRenderer::CreateTexture; 0 is plain white.
using OverlayTexture = std::uint32_t;

struct OverlayVertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::vec4 color;
};

struct OverlayDraw {
  OverlayTexture texture;
  std::uint32_t firstVertex;
  std::uint32_t vertexCount;
  bool blended = true;  // false for plain opaque rectangles, which need no blending
};

class OverlayBatch {
 public:
  void Clear();
  void Rect(const PixelRect& rect, const Color& color);
  // uv: the part of the texture, 0..1 from its top left.
  void Image(const PixelRect& rect, const PixelRect& uv, const Color& tint, OverlayTexture texture);

  const std::vector<OverlayVertex>& vertices() const { return vertices_; }
  const std::vector<OverlayDraw>& draws() const { return draws_; }

 private:
  std::vector<OverlayVertex> vertices_;  // two triangles per quad
  std::vector<OverlayDraw> draws_;       // runs of one texture and blending, in drawing order
};

}  // namespace engine
