/*
 * Holds a body's settings and motion in the component and mirrors them to a Bullet body while one
 * exists. Setters store the value first and then have the scene or the body take it over; motion
 * getters prefer the Bullet body and otherwise return what is stored. Forces and move targets are
 * only collected here, to be used by the next step. The record_ pointer is the link to the scene
 * that everything else depends on.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyObject.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/SurfaceSettings.h"

namespace engine {
namespace {

// A record can exist without a Bullet object, so both are checked. Null tells the caller to fall
// back on the stored or transform values.
btRigidBody* Simulated(detail::BodyRecord* record) {
  return record && record->object ? &record->object->body() : nullptr;
}

}  // namespace

// The Bullet side keeps a pointer to this component as its owner, so a body still in the scene is
// taken out first.
Rigidbody::~Rigidbody() {
  if (record_) record_->scene->RemoveBody(*this);
}

detail::PhysicsScene* Rigidbody::scene() const { return record_ ? record_->scene : nullptr; }

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  if (scene()) scene()->ApplyBodySettings(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (scene()) scene()->ApplyBodySettings(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (scene()) scene()->ApplyBodySettings(*this);
}

// BodyObject settles kinematic or dynamic in its constructor, so this change needs a rebuild where
// the other settings are simply applied again.
void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (scene()) scene()->RebuildBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (scene()) scene()->ApplyBodySettings(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  if (scene()) scene()->ApplyBodySettings(*this);
}

glm::vec3 Rigidbody::velocity() const {
  const btRigidBody* body = Simulated(record_);
  return body ? detail::ToGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  if (btRigidBody* body = Simulated(record_); body && !isKinematic_) {
    // The linear factor is 0 on frozen axes and 1 on free ones: with FreezePositionY, (3, 5, 0)
    // reaches Bullet as (3, 0, 0), while velocity_ keeps the full value.
    body->setLinearVelocity(detail::ToBullet(velocity) * body->getLinearFactor());
    // A sleeping body is not moved by Bullet, so without this the new velocity would have no
    // effect.
    body->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* body = Simulated(record_);
  return body ? detail::ToGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  angularVelocity_ = velocity;
  if (btRigidBody* body = Simulated(record_); body && !isKinematic_) {
    body->setAngularVelocity(detail::ToBullet(velocity) * body->getAngularFactor());
    body->activate(true);
  }
}

glm::vec3 Rigidbody::position() const {
  const btRigidBody* body = Simulated(record_);
  return body ? detail::ToGlm(body->getWorldTransform().getOrigin()) : transform().position();
}

glm::quat Rigidbody::rotation() const {
  const btRigidBody* body = Simulated(record_);
  return body ? detail::ToGlm(body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
  transform().SetPosition(position);
  if (record_ && record_->object) record_->object->Teleport(position, transform().rotation());
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
  transform().SetRotation(rotation);
  if (record_ && record_->object) record_->object->Teleport(transform().position(), transform().rotation());
}

// The four modes reduce to two sums, and calls made before a step add up. With mass 2, an
// Acceleration of 3 adds 6 newtons to force_, and an Impulse of 10 adds 5 metres per second to
// velocityChange_.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  // ApplySettings uses the same floor, so the conversion agrees with the mass Bullet simulates.
  const float mass = std::max(mass_, detail::kMinimumMass);
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      force_ += force * mass;
      break;
    case ForceMode::Impulse:
      velocityChange_ += force / mass;
      break;
    case ForceMode::VelocityChange:
      velocityChange_ += force;
      break;
  }
}

// Each call overwrites the last target, so only the latest one before a step counts. Position and
// rotation are separate, so either can be requested alone.
void Rigidbody::MovePosition(const glm::vec3& position) { movePosition_ = position; }
void Rigidbody::MoveRotation(const glm::quat& rotation) { moveRotation_ = rotation; }

void Rigidbody::OnEnable() {
  if (World* world = gameObject().world()) world->Get<PhysicsWorld>().scene().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (record_) record_->scene->RemoveBody(*this);
}

}  // namespace engine
