#pragma once
// A coarse depth picture of the view's big solid boxes (house walls, cars), drawn on the
// CPU each frame, that tells which things lie wholly behind them, so that those are never
// handed to the rasteriser. It only leaves out what could not show:
// - a box covers a cell of the picture only where it covers the whole cell, and records
//   the farthest depth it has in that cell;
// - a thing is hidden only when every cell its screen rectangle touches is covered
//   nearer than the nearest corner of its bounding box.
// Boxes that reach behind the camera's near side, and things that do, take no part.
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace engine {

class OcclusionBuffer {
 public:
  static constexpr int kColumns = 160;
  static constexpr int kRows = 90;

  // Forgets every occluder; viewProjection in the GL clip convention, eye the camera's place.
  void Begin(const glm::mat4& viewProjection, const glm::vec3& eye);
  // A solid box: the unit cube about the origin placed by model.
  void AddBox(const glm::mat4& model);
  // True when box lies wholly behind what was added.
  bool Hides(const Bounds& box) const;

 private:
  // Screen position in normalised device coordinates and 1/w (larger is nearer).
  struct Projected {
    glm::vec2 xy;
    float nearness;
  };
  static bool Project(const glm::vec4& clip, Projected& out);

  glm::mat4 viewProjection_{1.0f};
  glm::vec3 eye_{0.0f};
  // Per cell the nearness of the nearest occluder covering it whole; 0 where none does.
  std::vector<float> cells_ = std::vector<float>(kColumns * kRows, 0.0f);
  // Working storage of AddBox: each grid corner's nearness on the box (or -1 outside it).
  std::vector<float> corners_ = std::vector<float>((kColumns + 1) * (kRows + 1), -1.0f);
};

}  // namespace engine
