#pragma once
// Draws an OverlayBatch over whatever is in the bound framebuffer, with alpha blending.
// Needs a current GL context for its whole life.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/OverlayBatch.h"

namespace engine {

class OverlayRenderer {
 public:
  OverlayRenderer();  // throws std::runtime_error if the shaders do not build
  ~OverlayRenderer();
  OverlayRenderer(const OverlayRenderer&) = delete;
  OverlayRenderer& operator=(const OverlayRenderer&) = delete;

  // rgba: width x height pixels, 4 bytes each, rows from the top.
  OverlayTexture CreateTexture(int width, int height, const std::vector<std::uint8_t>& rgba);
  void Draw(const OverlayBatch& batch, int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
