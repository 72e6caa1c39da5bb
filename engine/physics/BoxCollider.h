#pragma once
// A box of the given size about center(), turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareColliderFields(f);
    f.InRange("size", &BoxCollider::size_, 0.0f, kMaxExtent);
  }

  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& size);

  Bounds bounds() const override;
  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 private:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  glm::vec3 size_{1.0f};
};

}  // namespace engine
