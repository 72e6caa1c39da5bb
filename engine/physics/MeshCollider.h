#pragma once
// A fixed triangle mesh for static ground and buildings: vertices in the object's local
// space (shifted by center()) and three indices per triangle. Triangles with an index out of
// range are skipped.
// A mesh under a Rigidbody takes no part in the simulation (a warning says so).
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareColliderFields(f);
    f.InRange("vertices", &MeshCollider::vertices_, -kMaxExtent, kMaxExtent)("triangles", &MeshCollider::triangles_);
  }

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<std::int32_t>& triangles() const { return triangles_; }
  void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::int32_t> triangles);

  Bounds bounds() const override;
  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 private:
  // Calls fn(a, b, c) with the indices of each valid triangle.
  template <class Fn>
  void ForEachTriangle(Fn&& fn) const;
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  std::vector<glm::vec3> vertices_;
  std::vector<std::int32_t> triangles_;
};

}  // namespace engine
