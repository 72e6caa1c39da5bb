/*
 * Gathers the navigation mesh's input from a world in two independent passes, one for triangles
 * and one for boxes. Both put colliders through the same filter, so a solid box is marked only if
 * its surface was collected too.
 */
#include "engine/navigation/StaticGeometry.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAreaVolume.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

bool Shapes(const Collider& collider) { return collider.enabled() && !collider.isTrigger() && collider.IsStatic(); }

// Upright within about a degree: a tilted box's inside would cut into its own sloping top.
bool Upright(const glm::mat4& toWorld) {
  // The matrix's second column is the local Y axis with its scale, hence the comparison against
  // its length: at length 2, |y| must reach 1.9996. An upside-down box passes, a zero-length axis
  // does not.
  const glm::vec3 up(toWorld[1]);
  const float length = glm::length(up);
  return length > 0.0f && std::fabs(up.y) >= 0.9998f * length;
}

}  // namespace

std::vector<glm::vec3> CollectStaticGeometry(const World& world) {
  std::vector<glm::vec3> triangles;
  for (const Collider* collider : world.FindObjectsOfType<Collider>())
    if (Shapes(*collider)) collider->AppendWorldTriangles(triangles);
  return triangles;
}

std::vector<NavMeshAreaBox> CollectAreaBoxes(const World& world) {
  std::vector<NavMeshAreaBox> boxes;
  for (const NavMeshAreaVolume* volume : world.FindObjectsOfType<NavMeshAreaVolume>())
    if (volume->enabled()) boxes.push_back(volume->WorldBox());
  for (const BoxCollider* box : world.FindObjectsOfType<BoxCollider>()) {
    const glm::mat4& toWorld = box->transform().localToWorldMatrix();
    if (Shapes(*box) && Upright(toWorld))
      boxes.push_back(AreaBoxInWorld(toWorld, box->center(), box->size(), kNavMeshSolidInside));
  }
  return boxes;
}

}  // namespace engine
