#pragma once
// A Bullet object of its own for one collider: every static solid and every trigger (a
// trigger on a body follows it, so that it never adds to the body's mass or contacts).
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/detail/PhysicsObject.h"

class btCollisionShape;

namespace engine::detail {

class ColliderObject {
 public:
  ColliderObject(Collider& collider, BodyKind kind, Rigidbody* owner, std::unique_ptr<btCollisionShape> shape);
  ~ColliderObject();
  ColliderObject(const ColliderObject&) = delete;
  ColliderObject& operator=(const ColliderObject&) = delete;

  btCollisionObject& object() { return object_; }

 private:
  PhysicsObject info_;
  std::unique_ptr<btCollisionShape> shape_;
  btCollisionObject object_;
};

}  // namespace engine::detail
