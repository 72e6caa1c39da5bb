/*
 * Connects a collider's life cycle to the physics scene of its world. Enabling adds it there, and
 * disabling or destroying removes it through the scene held in its record. While there is no
 * record, changes just update the fields.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

Collider::~Collider() {
  // Covers a collider that is destroyed while still in the simulation, which would otherwise keep
  // a dangling pointer to it.
  if (record_) record_->scene->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  // An unchanged value returns early and spares the shape a rebuild.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
  if (World* world = gameObject().world()) world->Get<PhysicsWorld>().scene().AddCollider(*this);
}

void Collider::OnDisable() {
  if (record_) record_->scene->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  if (record_) record_->scene->ColliderChanged(*this);
}

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

}  // namespace engine
