/*
 * Turns a box's size and centre into three forms: world bounds, world triangles and a Bullet
 * shape. The first two go through the object's full matrix, whereas the Bullet shape takes just
 * the scale passed in. Negative sizes count as their absolute value throughout.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine {
namespace {

// Keeps a flat box, such as one with size 0 on an axis, from becoming a Bullet shape without
// thickness.
constexpr float kMinHalfSize = 1e-3f;
constexpr float kMargin = 0.04f;  // Bullet's usual; smaller for thin boxes

}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

Bounds BoxCollider::bounds() const {
  return Bounds{center(), glm::abs(size_) * 0.5f}.Transformed(transform().localToWorldMatrix());
}

void BoxCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  const glm::vec3 half = glm::abs(size_) * 0.5f;
  auto corner = [&](const glm::vec3& unit) { return glm::vec3(toWorld * glm::vec4(center() + unit * half, 1.0f)); };
  // Each pass emits one face as two triangles, so a box adds 12 triangles or 36 vertices.
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {1.0f, -1.0f}) {
      glm::vec3 n(0.0f);
      glm::vec3 u(0.0f);
      glm::vec3 v(0.0f);
      n[axis] = side;
      u[(axis + 1) % 3] = 1;  // u x v is +axis
      v[(axis + 2) % 3] = 1;
      const glm::vec3 a = corner(n - u - v);
      const glm::vec3 b = corner(n + u - v);
      const glm::vec3 c = corner(n + u + v);
      const glm::vec3 d = corner(n - u + v);
      // In local space (b - a) x (c - a) is 4 (u x v), which points along +axis; the face on the
      // negative side swaps two vertices to point the other way.
      if (side > 0)
        out.insert(out.end(), {a, b, c, a, c, d});
      else
        out.insert(out.end(), {a, c, b, a, d, c});
    }
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(kMinHalfSize));
  auto shape = std::make_unique<btBoxShape>(detail::ToBullet(half));
  // Half the smallest half size caps the margin so that it never uses up the box: a half size of
  // 0.5 keeps 0.04, one of 0.02 gets 0.01.
  shape->setMargin(std::min(kMargin, std::min({half.x, half.y, half.z}) * 0.5f));
  return shape;
}

}  // namespace engine
