#pragma once
// A sphere about center(); the largest axis of the object's scale scales its radius.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareColliderFields(f);
    f.InRange("radius", &SphereCollider::radius_, 0.0f, kMaxExtent);
  }

  float radius() const { return radius_; }
  // Takes effect from the next fixed step or query; overlaps that still hold go on as stays.
  void SetRadius(float radius);
  float worldRadius() const;

  Bounds bounds() const override;
  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 private:
  float RadiusFor(const glm::vec3& scale) const;
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  float radius_ = 0.5f;
};

}  // namespace engine
