#pragma once
// Draws a DrawList with GL 3.3: lit, fogged, instanced primitives and blob shadows.
// Needs a current GL context for its whole life.
// Shading::Floor draws the same triangles in one constant colour, without shadows: what
// this content costs the rasteriser at the least (bench/render-fps measures it).
#include <memory>

namespace engine {

struct DrawList;

class SceneRenderer {
 public:
  enum class Shading { Lit, Floor };
  explicit SceneRenderer(Shading shading = Shading::Lit);  // throws std::runtime_error if the shaders do not build
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // The bound framebuffer, whose size is width x height pixels, to the list's sky colour,
  // the farthest depth and a clear stencil.
  void Clear(const DrawList& list, int width, int height);
  // Into the bound framebuffer after Clear; with keepOffCover, not where the interface's
  // cover is marked in the stencil buffer (InterfaceCover.h).
  void Draw(const DrawList& list, int width, int height, bool keepOffCover = false);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
