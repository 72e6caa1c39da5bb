#pragma once
// What the navigation mesh is built from: the surfaces of the scene's static, solid
// colliders (ground, pavements, ramps, buildings), and the boxes that mark areas of it.
// Bodies that move (cars, crates with a Rigidbody), triggers and switched-off colliders
// are left out.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshArea.h"

namespace engine {

class World;

// World-space triangles, three vertices each, of every enabled, non-trigger, static
// collider on an active object of the world.
std::vector<glm::vec3> CollectStaticGeometry(const World& world);

// The world boxes of every enabled NavMeshAreaVolume on an active object, in object order,
// and the insides (kNavMeshSolidInside) of the solid boxes of CollectStaticGeometry that
// stand upright: their undersides face down into them, but the mesh, taking surfaces in
// either winding, would make a floor of them (under the ground, a second town).
std::vector<NavMeshAreaBox> CollectAreaBoxes(const World& world);

}  // namespace engine
