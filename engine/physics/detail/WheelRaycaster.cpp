#include "engine/physics/detail/WheelRaycaster.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/PhysicsObject.h"
#include "engine/physics/detail/ShapeRaycast.h"

namespace engine::detail {
namespace {

// The gathered box is this much larger than asked for, so that a ray computed again by the
// vehicle, rounded a little differently, still counts as inside it.
constexpr btScalar kGatherPadding = 1e-3f;

}  // namespace

void WheelRaycaster::Gather(const btVector3& min, const btVector3& max) {
  struct Collect final : btBroadphaseAabbCallback {
    Collect(const btRigidBody& self, std::vector<const btCollisionObject*>& out) : self_(self), out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const PhysicsObject* info = InfoOf(object);
      if (object != &self_ && info && !info->trigger) out_.push_back(object);
      return true;
    }
    const btRigidBody& self_;
    std::vector<const btCollisionObject*>& out_;
  } collect(chassis_, candidates_);
  const btVector3 padding(kGatherPadding, kGatherPadding, kGatherPadding);
  min_ = min - padding;
  max_ = max + padding;
  candidates_.clear();
  world_.getBroadphase()->aabbTest(min_, max_, collect);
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
  if (!Covers(from) || !Covers(to)) {
    btVector3 min = from;
    btVector3 max = from;
    min.setMin(to);
    max.setMax(to);
    Gather(min, max);
  }
  ShapeRayHit hit;
  const btCollisionObject* nearest = nullptr;
  for (const btCollisionObject* candidate : candidates_)
    if (RaycastObject(*candidate, from, to, hit)) nearest = candidate;
  if (!nearest) return nullptr;
  result.m_hitPointInWorld.setInterpolate3(from, to, hit.fraction);
  result.m_hitNormalInWorld = hit.normal;
  result.m_distFraction = hit.fraction;
  return const_cast<btCollisionObject*>(nearest);
}

}  // namespace engine::detail
