#include "engine/physics/detail/SceneRecords.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyObject.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/CarVehicle.h"
#include "engine/physics/detail/ColliderObject.h"

namespace engine::detail {

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;

void BodyRecord::MoveTriggers(btCollisionWorld& world) {
  if (!object) return;
  const btTransform& pose = object->body().getWorldTransform();
  for (ColliderRecord* trigger : triggers) {
    btCollisionObject& triggerObject = trigger->object->object();
    const btTransform triggerPose = pose * trigger->offset;
    // Only code moves a trigger, and its box is brought up to date each time: where the
    // pose is the same, so is the box (a step asks for the same pose up to three times).
    if (triggerPose == triggerObject.getWorldTransform()) continue;
    triggerObject.setWorldTransform(triggerPose);
    world.updateSingleAabb(&triggerObject);
  }
}

void BodyRecord::RecordPoses() {
  poseVersion = rigidbody->transform().poseVersion();
  for (ColliderRecord* part : parts) part->poseVersion = part->collider->transform().poseVersion();
  for (ColliderRecord* trigger : triggers) trigger->poseVersion = trigger->collider->transform().poseVersion();
}

btTransform ColliderPose(const Collider& collider) {
  const Transform& t = collider.transform();
  return ToBullet(t.TransformPoint(collider.center()), t.rotation());
}

Rigidbody* BodyOf(const ColliderRecord* record) { return record && record->body ? record->body->rigidbody : nullptr; }

}  // namespace engine::detail
