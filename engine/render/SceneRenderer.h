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

  // Into the bound framebuffer, whose size is width x height pixels.
  void Draw(const DrawList& list, int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
