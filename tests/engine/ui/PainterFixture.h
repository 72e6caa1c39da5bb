#pragma once
// What painter tests share: a painter that needs no GL, the quads it put in a batch, and a
// look at a picture's cell in the atlas.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OverlayBatch.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiPainter.h"

namespace uitest {

// Textures get ids 1, 2, 3... in the order they are made: the pictures first, then the
// fonts' pages as text needs them (the painter keeps the upload).
inline engine::UiPainter MakePainter() {
  return engine::UiPainter([next = std::make_shared<engine::OverlayTexture>(1)](
                               int, int, const std::vector<std::uint8_t>&) { return (*next)++; },
                           "");
}

inline engine::PixelRect Quad(const engine::OverlayBatch& batch, std::size_t index, bool uv = false) {
  const auto& topLeft = batch.vertices().at(index * 6);
  const auto& bottomRight = batch.vertices().at(index * 6 + 5);
  const glm::vec2 a = uv ? topLeft.uv : topLeft.position, b = uv ? bottomRight.uv : bottomRight.position;
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

inline void ExpectRect(const engine::PixelRect& actual, const engine::PixelRect& expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

// The picture's cell holds it: more than a twentieth of it drawn, and (but for the plain
// white) its corners clear, so that it does not run into its neighbours.
inline void ExpectPainted(const std::vector<std::uint8_t>& pixels, const std::string& name) {
  const auto sprite = engine::Sprite::Named(name);
  ASSERT_TRUE(sprite) << name;
  const auto alpha = [&](int x, int y) {
    return pixels[(std::size_t(y) * engine::SpriteAtlas::kSize + std::size_t(x)) * 4 + 3];
  };
  const engine::PixelRect uv = engine::SpriteAtlas::UvOf(*sprite);
  const int x0 = int(uv.x * engine::SpriteAtlas::kSize), y0 = int(uv.y * engine::SpriteAtlas::kSize);
  int covered = 0;
  for (int y = 0; y < engine::SpriteAtlas::kCell; ++y)
    for (int x = 0; x < engine::SpriteAtlas::kCell; ++x) covered += alpha(x0 + x, y0 + y) > 128;
  EXPECT_GT(covered, engine::SpriteAtlas::kCell * engine::SpriteAtlas::kCell / 20) << name;
  if (name != "white") {
    EXPECT_LT(alpha(x0, y0), 128) << name << ": corners are clear";
  }
}

}  // namespace uitest
