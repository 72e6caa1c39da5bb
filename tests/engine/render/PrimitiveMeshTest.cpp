/*
 * Checks the geometry of the built-in shapes, near and far versions alike, against the bounds
 * stated for each. One parameterized test walks the vertices for extents and normals, then the
 * triangles for winding, using the mean position found in the first walk. A second test demands a
 * real saving from the far versions of the round shapes.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <tuple>

namespace engine {
// Found by the parameters' printer next to the type it prints.
void PrintTo(PrimitiveType type, std::ostream* os) { *os << kPrimitiveNames[static_cast<int>(type)]; }

namespace {

class EachPrimitive : public testing::TestWithParam<std::tuple<PrimitiveType, bool>> {};

// The stated bounds are tight, every triangle faces outwards (all shapes are convex, so
// away from the mean of their corners; the plane faces up), and normals are unit length;
// at both levels of detail, the far one never finer than the near one.
TEST_P(EachPrimitive, FillsItsBoundsAndFacesOutwards) {
  const auto [type, far] = GetParam();
  const MeshData& mesh = far ? PrimitiveMeshFar(type) : PrimitiveMesh(type);
  if (far) {
    EXPECT_LE(mesh.indices.size(), PrimitiveMesh(type).indices.size());
  }
  const Bounds bounds = PrimitiveBounds(type);
  // These stop the test early because the loops rely on them: an empty mesh would pass unchecked,
  // and the other two keep normals[i] and indices[t + 2] in range.
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  ASSERT_EQ(mesh.positions.size(), mesh.normals.size());

  // low and high start beyond any real coordinate, so the first vertex replaces both. Corners
  // repeated in the vertex list pull the mean towards them, but it still lies within a convex
  // shape.
  glm::vec3 low(1e9f), high(-1e9f), inside(0.0f);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    inside += mesh.positions[i] / static_cast<float>(mesh.positions.size());
    low = glm::min(low, mesh.positions[i]);
    high = glm::max(high, mesh.positions[i]);
    EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(low[axis], bounds.min()[axis], 1e-4f) << kPrimitiveNames[static_cast<int>(type)] << " axis " << axis;
    EXPECT_NEAR(high[axis], bounds.max()[axis], 1e-4f) << kPrimitiveNames[static_cast<int>(type)] << " axis " << axis;
  }
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3& a = mesh.positions[mesh.indices[t]];
    const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
    // Points to the side from which the corners run counter-clockwise. A triangle without area
    // gives a zero vector and fails the check below as well.
    const glm::vec3 face = glm::cross(b - a, c - a);
    // In a flat plane the way from the mean to a triangle lies in the surface, at right angles to
    // the face normal, so the dot product would be 0; up is used instead.
    const glm::vec3 out = type == PrimitiveType::Plane ? glm::vec3(0, 1, 0) : (a + b + c) / 3.0f - inside;
    ASSERT_GT(glm::dot(face, out), 0.0f) << kPrimitiveNames[static_cast<int>(type)] << " triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(All, EachPrimitive,
                         testing::Combine(testing::Values(PrimitiveType::Box, PrimitiveType::Sphere,
                                                          PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                                          PrimitiveType::Cone, PrimitiveType::Plane,
                                                          PrimitiveType::Wedge, PrimitiveType::Roof),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<PrimitiveType, bool>>& p) {
                           // Test names must be unique within the suite, so the far variant gets a
                           // suffix: "Sphere" and "SphereFar".
                           return std::string(kPrimitiveNames[static_cast<int>(std::get<0>(p.param))]) +
                                  (std::get<1>(p.param) ? "Far" : "");
                         });

// Index counts stand in for triangle counts, three to one, so each far mesh may have at most half
// the triangles. The flat-faced shapes are left out and only have to be no finer than their near
// versions.
TEST(FarPrimitives, RoundMeshesHaveFewerTriangles) {
  for (PrimitiveType type :
       {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder, PrimitiveType::Cone})
    EXPECT_LE(PrimitiveMeshFar(type).indices.size() * 2, PrimitiveMesh(type).indices.size())
        << kPrimitiveNames[static_cast<int>(type)];
}

}  // namespace
}  // namespace engine
