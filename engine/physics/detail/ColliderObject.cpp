#include "engine/physics/detail/ColliderObject.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/SurfaceSettings.h"

namespace engine::detail {

ColliderObject::ColliderObject(Collider& collider, BodyKind kind, Rigidbody* owner,
                               std::unique_ptr<btCollisionShape> shape) {
  info_.trigger = collider.isTrigger();
  info_.owner = owner;
  info_.colliders = {&collider};
  object_.setUserPointer(&info_);
  object_.setFriction(kSurfaceFriction);
  object_.setRestitution(0);
  SetShape(std::move(shape));
  SetKind(kind);
}

ColliderObject::~ColliderObject() = default;

void ColliderObject::SetPose(const glm::vec3& position, const glm::quat& rotation) {
  object_.setWorldTransform(ToBullet(position, rotation));
}

void ColliderObject::SetShape(std::unique_ptr<btCollisionShape> shape) {
  shape_ = std::move(shape);
  object_.setCollisionShape(shape_.get());
}

void ColliderObject::SetKind(BodyKind kind) {
  info_.kind = kind;
  int flags = object_.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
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

}  // namespace engine::detail
