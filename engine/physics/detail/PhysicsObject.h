#pragma once
// What the simulation knows about each Bullet collision object (its user pointer): how it
// moves, whether it is a trigger, the body it belongs to and the colliders behind its shape.
#include <cstdint>
#include <vector>

class btCollisionObject;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

enum class BodyKind : std::uint8_t { Static, Kinematic, Dynamic };

struct PhysicsObject {
  BodyKind kind = BodyKind::Static;
  bool trigger = false;
  Rigidbody* owner = nullptr;  // the body it moves with; pairs within one body are skipped
  // The single collider of a standalone object, or a compound body's colliders in child order.
  std::vector<Collider*> colliders;

  // The collider behind a contact or hit on child `index` (Bullet's shape index).
  Collider* ColliderAt(int index) const {
    if (colliders.size() == 1) return colliders.front();
    if (index < 0 || index >= static_cast<int>(colliders.size())) return nullptr;
    return colliders[static_cast<std::size_t>(index)];
  }
};

const PhysicsObject* InfoOf(const btCollisionObject* object);

}  // namespace engine::detail
