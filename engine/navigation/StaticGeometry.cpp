#include "engine/navigation/StaticGeometry.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAreaVolume.h"
#include "engine/physics/Collider.h"

namespace engine {

std::vector<glm::vec3> CollectStaticGeometry(const World& world) {
  std::vector<glm::vec3> triangles;
  for (const Collider* collider : world.FindObjectsOfType<Collider>())
    if (collider->enabled() && !collider->isTrigger() && collider->IsStatic())
      collider->AppendWorldTriangles(triangles);
  return triangles;
}

std::vector<NavMeshAreaBox> CollectAreaBoxes(const World& world) {
  std::vector<NavMeshAreaBox> boxes;
  for (const NavMeshAreaVolume* volume : world.FindObjectsOfType<NavMeshAreaVolume>())
    if (volume->enabled()) boxes.push_back(volume->WorldBox());
  return boxes;
}

}  // namespace engine
