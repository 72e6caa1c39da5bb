#pragma once
// A capsule about center(): a cylinder with half-sphere ends, `height` long from tip to tip
// along the object's X, Y or Z axis (direction 0, 1 or 2).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareColliderFields(f);
    f.InRange("radius", &CapsuleCollider::radius_, 0.0f, kMaxExtent)
        .InRange("height", &CapsuleCollider::height_, 0.0f, kMaxExtent);
    f.InRange("direction", &CapsuleCollider::direction_, 0, 2);
  }

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const;  // 0 = X, 1 = Y, 2 = Z; out-of-range values read as Y
  void SetDirection(int axis);

  Bounds bounds() const override;
  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 private:
  // Radius and half the straight part, in world units.
  struct WorldSize {
    float radius;
    float halfSegment;
  };
  WorldSize SizeFor(const glm::vec3& scale) const;
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
