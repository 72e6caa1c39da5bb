#include "engine/physics/detail/ColliderObject.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/SurfaceSettings.h"

namespace engine::detail {

ColliderObject::ColliderObject(Collider& collider, BodyKind kind, Rigidbody* owner,
                               std::unique_ptr<btCollisionShape> shape)
    : shape_(std::move(shape)) {
  info_.kind = kind;
  info_.trigger = collider.isTrigger();
  info_.owner = owner;
  info_.colliders = {&collider};
  object_.setUserPointer(&info_);
  object_.setFriction(kSurfaceFriction);
  object_.setRestitution(0);
  object_.setCollisionShape(shape_.get());
  int flags =
      object_.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (info_.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // A static one sleeps (its box is updated when it moves); one that follows a body is
  // moved every step and must keep testing against sleeping neighbours.
  if (kind == BodyKind::Static) {
    object_.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    object_.forceActivationState(ISLAND_SLEEPING);
  } else {
    object_.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    object_.forceActivationState(DISABLE_DEACTIVATION);
  }
}

ColliderObject::~ColliderObject() = default;

}  // namespace engine::detail
