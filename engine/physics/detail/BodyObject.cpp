/*
 * Builds one Bullet rigid body from a Rigidbody and its collider shapes, then keeps its settings
 * and pose up to date. Construction fixes the kind, the pose and the compound's children but
 * leaves the mass at zero, so a dynamic body needs ApplySettings before it can move. Child poses
 * are relative to the body's current pose, which therefore has to be right whenever PartOffset
 * runs.
 */
#include "engine/physics/detail/BodyObject.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/SurfaceSettings.h"

namespace engine::detail {
namespace {

// Slower than this for the sleep delay and a body falls asleep.
constexpr float kSleepLinearSpeed = 0.05f;
// Radians per second; a body has to be below both limits to fall asleep.
constexpr float kSleepAngularSpeed = 0.05f;

// Drag slows a body by 1 / (1 + drag * step) each step; Bullet's damping d slows it by
// (1 - d) ^ step.
float DampingFor(float drag, float fixedStep) {
  // A zero step would divide by zero below. For drag 1 and a step of 0.02, 1.02 ^ -50 is about
  // 0.37, so the damping is about 0.63; each step then keeps 0.37 ^ 0.02, about 0.98, which
  // matches 1 / 1.02.
  if (drag <= 0 || fixedStep <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * fixedStep, -1.0f / fixedStep), 0.0f, 1.0f);
}

btVector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return {HasAll(c, x) ? 0.0f : 1.0f, HasAll(c, y) ? 0.0f : 1.0f, HasAll(c, z) ? 0.0f : 1.0f};
}

}  // namespace

BodyObject::BodyObject(Rigidbody& rigidbody, std::vector<Part> parts) : compound_(std::make_unique<btCompoundShape>()) {
  info_.kind = rigidbody.isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
  info_.owner = &rigidbody;
  const Transform& t = rigidbody.transform();
  body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, compound_.get()));
  // Has to come before the loop, because PartOffset measures each collider against this pose.
  body_->setWorldTransform(ToBullet(t.position(), t.rotation()));
  for (Part& part : parts) {
    // Skipping here keeps the compound's children, shapes_ and info_.colliders in the same order,
    // so one index serves for all three.
    if (!part.shape) continue;
    glm::quat rotation;
    const glm::vec3 offset = PartOffset(*part.collider, rotation);
    compound_->addChildShape(ToBullet(offset, rotation), part.shape.get());
    shapes_.push_back(std::move(part.shape));
    info_.colliders.push_back(part.collider);
  }
  body_->setUserPointer(&info_);
  body_->setFriction(kSurfaceFriction);
  body_->setRestitution(0);
  body_->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  // Also sets Bullet's interpolation pose, which setWorldTransform leaves alone.
  body_->setCenterOfMassTransform(body_->getWorldTransform());
  if (kinematic()) {
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Code moves a kinematic body, so Bullet must not put it to sleep.
    body_->setActivationState(DISABLE_DEACTIVATION);
  }
}

// Members are destroyed in reverse order: the body, then the compound it uses, then the child
// shapes, which the compound points to but does not own.
BodyObject::~BodyObject() = default;

// Gives the collider's centre and rotation in the body's frame. For an unrotated body at (10, 0,
// 0), a centre at (10, 2, 0) becomes (0, 2, 0).
glm::vec3 BodyObject::PartOffset(const Collider& collider, glm::quat& rotation) const {
  const btTransform inverse = body_->getWorldTransform().inverse();
  const Transform& t = collider.transform();
  rotation = ToGlm(inverse.getRotation() * ToBullet(t.rotation()));
  return ToGlm(inverse * ToBullet(t.TransformPoint(collider.center())));
}

// An index out of range throws. The inertia stays as it was until ApplySettings calculates it
// again.
void BodyObject::UpdatePartPose(int index) {
  glm::quat rotation;
  const glm::vec3 offset = PartOffset(*info_.colliders.at(static_cast<std::size_t>(index)), rotation);
  compound_->updateChildTransform(index, ToBullet(offset, rotation));
}

void BodyObject::ApplySettings(const Rigidbody& rigidbody, const glm::vec3& gravity, float fixedStep) {
  if (!kinematic()) {
    const float mass = std::max(rigidbody.mass(), kMinimumMass);
    btVector3 inertia(0, 0, 0);
    // Without shapes the inertia stays zero, which Bullet takes as a body that torque cannot turn.
    if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
    // setMassProps changes only the local inertia; this brings the world-space tensor in line.
    body_->updateInertiaTensor();
  }
  body_->setDamping(DampingFor(rigidbody.drag(), fixedStep), DampingFor(rigidbody.angularDrag(), fixedStep));
  const RigidbodyConstraints c = rigidbody.constraints();
  body_->setLinearFactor(FreeAxes(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                  RigidbodyConstraints::FreezePositionZ));
  body_->setAngularFactor(FreeAxes(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                   RigidbodyConstraints::FreezeRotationZ));
  int flags = body_->getFlags();
  if (rigidbody.useGravity()) {
    body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(ToBullet(gravity));
  } else {
    // The flag stops the Bullet world from giving the body its own gravity, and the zero below
    // removes any it already has.
    body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
  body_->activate();
}

void BodyObject::Teleport(const glm::vec3& position, const glm::quat& rotation) {
  body_->setCenterOfMassTransform(ToBullet(position, rotation));
  body_->activate();
}

glm::vec3 BodyObject::position() const { return ToGlm(body_->getWorldTransform().getOrigin()); }

glm::quat BodyObject::rotation() const { return ToGlm(body_->getWorldTransform().getRotation()); }

}  // namespace engine::detail
