/*
 * Carries queued requests from each Rigidbody into Bullet before a step, and the resulting poses
 * back to the transforms after it. ApplyInputs sets kinematic poses directly and leaves dynamic
 * moves to MoveDynamic, which sweeps the shape. The record's moved flag links the two halves:
 * ApplyInputs raises it for a kinematic body, and WriteBack clears it once the pose is copied.
 */
#include "engine/physics/detail/BodyStepper.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyObject.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/CarVehicle.h"
#include "engine/physics/detail/SceneRecords.h"
#include "engine/physics/detail/ShapeSweeper.h"

namespace engine::detail {
namespace {

// A body moved by MovePosition stops this far short of a wall, so that the next move does
// not start inside it.
constexpr float kSkin = 0.005f;
// Enough to reach a wall, slide into a second and slide on from there; what is left after the last
// pass is dropped.
constexpr int kSlideIterations = 3;

// A body's own move: everything solid but the body itself.
class MoveSweep final : public ApproachSweep {
 public:
  MoveSweep(const Rigidbody& self, const btVector3& motion) : ApproachSweep(motion), self_(self) {}

  // Without the owner test the sweep would meet the body's own shapes, which are where it starts.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsObject* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return info && !info->trigger && info->owner != &self_ && !info->colliders.empty();
  }

 private:
  const Rigidbody& self_;
};

}  // namespace

void BodyStepper::ApplyInputs(const Bodies& bodies, float fixedStep) {
  for (auto& body : bodies) {
    // Skipped before the requests are taken, so they stay queued on the Rigidbody.
    if (!body->object) continue;
    Rigidbody& rigidbody = *body->rigidbody;
    btRigidBody& b = body->object->body();
    // Taken and cleared in one go, so each request acts in one step only. This comes before the
    // kinematic test, so forces on a kinematic body are discarded rather than saved up.
    const std::optional<glm::vec3> position = std::exchange(rigidbody.movePosition_, std::nullopt);
    const std::optional<glm::quat> rotation = std::exchange(rigidbody.moveRotation_, std::nullopt);
    const glm::vec3 force = std::exchange(rigidbody.force_, glm::vec3(0.0f));
    const glm::vec3 velocityChange = std::exchange(rigidbody.velocityChange_, glm::vec3(0.0f));
    if (body->object->kinematic()) {
      // Bullet derives the kinematic body's velocity from this move, so it pushes what it meets.
      if (position || rotation) {
        // Starts from the present pose, so a request for only one of position and rotation keeps
        // the other.
        btTransform target = b.getWorldTransform();
        if (position) target.setOrigin(ToBullet(*position));
        if (rotation) target.setRotation(ToBullet(glm::normalize(*rotation)));
        b.setWorldTransform(target);
        body->moved = true;
      }
    } else {
      if (force != glm::vec3(0.0f)) b.applyCentralForce(ToBullet(force));
      // Unlike applyCentralForce, setLinearVelocity does not apply the linear factor itself. With
      // a factor of (1, 0, 1), a change of (2, 3, 0) adds (2, 0, 0).
      if (velocityChange != glm::vec3(0.0f))
        b.setLinearVelocity(b.getLinearVelocity() + ToBullet(velocityChange) * b.getLinearFactor());
      if (position || rotation) MoveDynamic(*body, position, rotation);
      // Bullet does not move a sleeping body, so a request has to wake it; bodies without one may
      // sleep on.
      if (force != glm::vec3(0.0f) || velocityChange != glm::vec3(0.0f) || position || rotation) b.activate(true);
    }
    body->MoveTriggers(world_);
    if (body->vehicle) body->vehicle->Update(fixedStep);
    // Noted after the inputs, so it includes velocity changes but not forces, which Bullet turns
    // into velocity during the step.
    body->velocityBeforeStep = ToGlm(b.getLinearVelocity());
    body->asleepBeforeStep = !b.isActive();
  }
}

// The rotation is taken at once, without a sweep, and the move is then swept with the shape
// already turned.
void BodyStepper::MoveDynamic(BodyRecord& body, const std::optional<glm::vec3>& position,
                              const std::optional<glm::quat>& rotation) {
  btRigidBody& b = body.object->body();
  btTransform pose = b.getWorldTransform();
  if (rotation) pose.setRotation(ToBullet(glm::normalize(*rotation)));
  btVector3 remaining = position ? ToBullet(*position) - pose.getOrigin() : btVector3(0, 0, 0);
  const auto& compound = static_cast<const btCompoundShape&>(*b.getCollisionShape());
  // Sweep the body's shape along the move; at a wall, slide along it with what is left.
  for (int i = 0; i < kSlideIterations && remaining.length2() > 1e-12f; ++i) {
    float nearest = 1.0f;
    btVector3 normal(0, 0, 0);
    // The parts are swept one by one, and the earliest hit among them stops the whole body.
    for (int c = 0; c < compound.getNumChildShapes(); ++c) {
      const btCollisionShape* shape = compound.getChildShape(c);
      if (!shape->isConvex()) continue;
      const btTransform from = pose * compound.getChildTransform(c);
      btTransform to = from;
      to.setOrigin(from.getOrigin() + remaining);
      MoveSweep sweep(*body.rigidbody, remaining);
      sweeper_.Sweep(static_cast<const btConvexShape&>(*shape), from, to, sweep);
      if (sweep.hasHit() && sweep.m_closestHitFraction < nearest) {
        nearest = sweep.m_closestHitFraction;
        normal = sweep.m_hitNormalWorld;
      }
    }
    if (nearest >= 1.0f) {
      pose.setOrigin(pose.getOrigin() + remaining);
      break;
    }
    const float length = remaining.length();
    // For a 2 m move that hits halfway, travelled is 0.5 - 0.005 / 2 = 0.4975: the body goes 0.995
    // m and 1.005 m remains. The max stops a body already closer than the skin from being pushed
    // backwards.
    const float travelled = std::max(0.0f, nearest - kSkin / length);
    pose.setOrigin(pose.getOrigin() + remaining * travelled);
    remaining *= 1.0f - travelled;
    // Removes the part of the move that points into the wall: (3, 0, 4) against the normal (-1, 0,
    // 0) leaves (0, 0, 4).
    remaining -= normal * remaining.dot(normal);
  }
  b.setWorldTransform(pose);
  b.setInterpolationWorldTransform(pose);
}

// The sorted list is kept between steps and holds raw pointers, so BodiesChanged must be called
// whenever a body joins or leaves. Bodies of equal depth keep their order in the list.
const std::vector<BodyRecord*>& BodyStepper::ParentsFirst(const Bodies& bodies) {
  if (orderStale_) {
    parentsFirst_.clear();
    for (auto& body : bodies) parentsFirst_.push_back(body.get());
    std::stable_sort(parentsFirst_.begin(), parentsFirst_.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    orderStale_ = false;
  }
  return parentsFirst_;
}

void BodyStepper::WriteBack(const Bodies& bodies) {
  for (BodyRecord* body : ParentsFirst(bodies)) {
    if (!body->object) continue;
    const btRigidBody& b = body->object->body();
    // A dynamic body counts as moved while it is awake. A kinematic one counts only if ApplyInputs
    // set its pose, and the exchange makes that good for a single write-back.
    const bool moved = body->object->kinematic() ? std::exchange(body->moved, false) : b.isActive();
    if (!moved) continue;
    body->rigidbody->transform().SetPositionAndRotation(body->object->position(), body->object->rotation());
    body->RecordPoses();
    body->MoveTriggers(world_);
  }
}

}  // namespace engine::detail
