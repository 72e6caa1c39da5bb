#pragma once
// What painter tests share: a painter that needs no GL, and the quads it put in a batch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OverlayBatch.h"
#include "engine/ui/UiPainter.h"

namespace uitest {

// Textures get ids 1, 2, 3... in the order they are made: the pictures first, then the
// fonts' pages as text needs them (the painter keeps the upload).
inline engine::UiPainter MakePainter() {
  return engine::UiPainter([next = std::make_shared<engine::OverlayTexture>(1)](int, int, const std::vector<std::uint8_t>&) {
    return (*next)++;
  }, "");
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

}  // namespace uitest
