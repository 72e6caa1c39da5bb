/*
 * Answers the vehicle's wheel rays from a list of nearby objects, which Gather fills for a box and
 * castRay then reuses. A ray with either end outside that box gathers again around itself,
 * replacing the list for the rays that follow. The list holds plain pointers, so Forget has to be
 * called before a listed object is destroyed.
 */
#include "engine/physics/detail/WheelRaycaster.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/BroadphaseBox.h"
#include "engine/physics/detail/PhysicsObject.h"
#include "engine/physics/detail/ShapeRaycast.h"

namespace engine::detail {
namespace {

// The gathered box is this much larger than asked for, so that a ray computed again by the
// vehicle, rounded a little differently, still counts as inside it.
constexpr btScalar kGatherPadding = 1e-3f;

}  // namespace

void WheelRaycaster::Gather(const btVector3& min, const btVector3& max) {
  const btVector3 padding(kGatherPadding, kGatherPadding, kGatherPadding);
  min_ = min - padding;
  max_ = max + padding;
  candidates_.clear();
  ForEachInBox(*world_.getBroadphase(), min_, max_, [this](const btCollisionObject& object) {
    // Objects without a PhysicsObject are left out too, along with triggers and the car's own
    // chassis.
    const PhysicsObject* info = InfoOf(&object);
    if (&object != &chassis_ && info && !info->trigger) candidates_.push_back(&object);
  });
  gathered_ = true;
}

void WheelRaycaster::Forget() {
  gathered_ = false;
  candidates_.clear();
}

bool WheelRaycaster::Covers(const btVector3& point) const {
  return gathered_ && point.x() >= min_.x() && point.y() >= min_.y() && point.z() >= min_.z() &&
         point.x() <= max_.x() && point.y() <= max_.y() && point.z() <= max_.z();
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  // A box is convex, so a ray with both ends inside lies inside entirely.
  if (!Covers(from) || !Covers(to)) {
    btVector3 min = from;
    btVector3 max = from;
    min.setMin(to);
    max.setMax(to);
    Gather(min, max);
  }
  ShapeRayHit hit;
  const btCollisionObject* nearest = nullptr;
  // The shared hit shrinks with each success, so the last candidate to succeed is the nearest.
  for (const btCollisionObject* candidate : candidates_)
    if (RaycastObject(*candidate, from, to, hit)) nearest = candidate;
  if (!nearest) return nullptr;
  result.m_hitPointInWorld.setInterpolate3(from, to, hit.fraction);
  result.m_hitNormalInWorld = hit.normal;
  result.m_distFraction = hit.fraction;
  return const_cast<btCollisionObject*>(nearest);
}

}  // namespace engine::detail
