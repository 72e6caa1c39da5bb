#pragma once
// The built-in meshes every renderer draws from. Sizes, in local units:
//   Box: a 1x1x1 cube about the origin.       Sphere: diameter 1.
//   Capsule: height 2, diameter 1, along Y.   Cylinder: height 2, diameter 1, along Y.
//   Cone: height 1, base diameter 1, apex up, about the origin.
//   Plane: 10x10 on the XZ plane, facing up.
//   Wedge: a ramp in the unit cube, 1 high at the back (-Z) and sloping down to the front edge.
//   Roof: a gable in the unit cube, its ridge along X at the top, sloping down to front and back.
// Triangles wind so that, with the usual cross product, (b - a) x (c - a) points out of the surface.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Cone, Plane, Wedge, Roof, Count };

inline constexpr const char* kPrimitiveNames[] = {"Box",  "Sphere", "Capsule", "Cylinder",
                                                  "Cone", "Plane",  "Wedge",   "Roof"};

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<std::uint16_t> indices;  // triangles
};

// Built once on first use and kept.
const MeshData& PrimitiveMesh(PrimitiveType type);
// The same shape cut more coarsely (round meshes with half the segments), for things far
// enough away that the difference does not show.
const MeshData& PrimitiveMeshFar(PrimitiveType type);
Bounds PrimitiveBounds(PrimitiveType type);

}  // namespace engine
