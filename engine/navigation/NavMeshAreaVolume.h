#pragma once
// Marks the walkable ground inside a box as one area of the navigation mesh (NavMeshArea.h):
// a road, a crossing. The box (size about center, in the object's own space) turns about Y
// with its object; a tilted object marks the footprint of the box's middle, as seen from
// above, between the lowest and highest of its corners. Read when the mesh is built, as
// the colliders are: moving the object later changes nothing until the next build.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshArea.h"

namespace engine {

class NavMeshAreaVolume final : public Component {
 public:
  static constexpr float kMaxExtent = 10000.0f;

  int area = 1;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  template <class F>
  static void DeclareFields(F& f) {
    f.InRange("area", &NavMeshAreaVolume::area, 1, kNavMeshAreaCount - 1)
        .InRange("center", &NavMeshAreaVolume::center, -kMaxExtent, kMaxExtent)
        .InRange("size", &NavMeshAreaVolume::size, 0.0f, kMaxExtent);
  }

  // The box in world space, as the builder marks it.
  NavMeshAreaBox WorldBox() const;
};

}  // namespace engine
