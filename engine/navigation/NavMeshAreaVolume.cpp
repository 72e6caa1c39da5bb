#include "engine/navigation/NavMeshAreaVolume.h"

#include <algorithm>

#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"

namespace engine {

NavMeshAreaBox NavMeshAreaVolume::WorldBox() const {
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  const glm::vec3 half = size * 0.5f;
  auto world = [&](float x, float y, float z) { return glm::vec3(toWorld * glm::vec4(center + half * glm::vec3(x, y, z), 1.0f)); };
  NavMeshAreaBox box;
  box.area = area;
  // Round the middle slice in order, so the footprint stays convex whichever way it turns.
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = world(corners[i][0], 0, corners[i][1]);
    box.footprint[static_cast<std::size_t>(i)] = {p.x, p.z};
  }
  box.bottom = box.top = world(-1, -1, -1).y;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) {
        const float height = world(x, y, z).y;
        box.bottom = std::min(box.bottom, height);
        box.top = std::max(box.top, height);
      }
  return box;
}

}  // namespace engine
