#pragma once
// Shapes for painting the atlas's pictures (SpriteAtlas), as signed distances in a cell
// spanning -1..1 with y up: negative inside, positive outside, in cell units. Cover turns
// a distance into the share of a pixel the shape covers, so edges come out smooth.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine::shapes {

inline constexpr int kCellPixels = 64;               // a picture's side in the atlas
inline constexpr float kPixel = 2.0f / kCellPixels;  // one pixel in cell units

inline float Cover(float distance) { return std::clamp(0.5f - distance / kPixel, 0.0f, 1.0f); }
inline float Circle(glm::vec2 p, float r) { return glm::length(p) - r; }
// A box of these half sizes with corners rounded by radius.
inline float Box(glm::vec2 p, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
inline float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}
// A convex polygon given counter-clockwise; outside each edge counts positive.
template <std::size_t N>
float Convex(glm::vec2 p, const std::array<glm::vec2, N>& corners) {
  float d = -1e9f;
  for (std::size_t i = 0; i < N; ++i) {
    const glm::vec2 a = corners[i], b = corners[(i + 1) % N];
    const glm::vec2 edge = glm::normalize(b - a);
    d = std::max(d, -(edge.x * (p.y - a.y) - edge.y * (p.x - a.x)));
  }
  return d;
}
inline float Union(float a, float b) { return std::min(a, b); }
inline float Cut(float shape, float hole) { return std::max(shape, -hole); }
inline float Ring(float d, float halfWidth) { return std::abs(d) - halfWidth; }
// The point seen from a cell turned clockwise by quarter turns.
inline glm::vec2 Turn(glm::vec2 p, int quarterTurns) {
  for (int i = 0; i < quarterTurns; ++i) p = {p.y, -p.x};
  return p;
}
inline float ArrowRight(glm::vec2 p) {
  const float shaft = Box(p - glm::vec2(-0.35f, 0.0f), {0.45f, 0.2f}, 0.05f);
  const float head = Convex<3>(p, {{{0.0f, -0.65f}, {0.9f, 0.0f}, {0.0f, 0.65f}}});
  return Union(shaft, head);
}

// White at this coverage: most pictures are white so that an image's colour tints them.
inline Color White(float coverage) { return {1, 1, 1, coverage}; }

}  // namespace engine::shapes
