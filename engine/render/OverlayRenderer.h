#pragma once
// Draws an OverlayBatch over whatever is in the bound framebuffer, with alpha blending, in
// two parts: its cover quads (DrawCover) after the framebuffer's clear and before the scene,
// marking them in the stencil buffer (InterfaceCover.h) so the scene is not shaded under
// them; the rest (Draw) over the scene. Where the framebuffer has no stencil buffer, Draw
// draws the cover quads too, in their turn.
// Needs a current GL context for its whole life.
#include <cstdint>
#include <functional>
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
  // Both into the bound framebuffer of width x height pixels; Draw after DrawCover of the
  // same batch, or alone to draw all of it. DrawCover says whether it drew any cover.
  bool DrawCover(const OverlayBatch& batch, int width, int height);
  void Draw(const OverlayBatch& batch, int width, int height);

 private:
  void DrawRuns(const OverlayBatch& batch, int width, int height, const std::function<bool(const OverlayDraw&)>& wanted);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool coverDrawn_ = false;  // by the last DrawCover, for the Draw after it
};

}  // namespace engine
