/*
 * Answers three questions about the scene: the first collider along a ray, the first one a moving
 * sphere runs into, and the colliders a resting sphere overlaps. A query refuses unusable input,
 * settles the world, lets an object in if any of its colliders is wanted, and then checks the
 * collider actually met, since one compound can carry colliders on several layers. Ray and sweep
 * keep their nearest hit in a callback and share FillHit. The overlap fills member lists that the
 * next call overwrites, so two overlaps must not run at once on one SceneQueries.
 */
#include "engine/physics/detail/SceneQueries.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BroadphaseBox.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsObject.h"
#include "engine/physics/detail/RoundedContact.h"
#include "engine/physics/detail/SceneRecords.h"
#include "engine/physics/detail/ShapeSweeper.h"

namespace engine::detail {
namespace {

// The collider behind a ray or sweep hit on an object (compounds report the child index as
// the triangle index).
Collider* HitCollider(const PhysicsObject& info, const btCollisionWorld::LocalShapeInfo* shape) {
  // Without shape info the index is -1, the value that also stands for a single shape in
  // SphereTouchedParts.
  return info.ColliderAt(shape ? shape->m_triangleIndex : -1);
}

// A null collider is never selected, so callers can pass on what ColliderAt returns without a
// check.
bool Selected(const Collider* collider, LayerMask mask) {
  return collider && mask.Contains(collider->gameObject().layer);
}

// A coarse filter for whole objects: one wanted collider lets the object in, so whatever is hit on
// it still has to pass Selected. Objects without info are refused here, which is why the hit
// callbacks can dereference InfoOf directly.
bool AnySelected(const PhysicsObject* info, LayerMask mask, bool hitTriggers) {
  if (!info || (info->trigger && !hitTriggers)) return false;
  return std::any_of(info->colliders.begin(), info->colliders.end(),
                     [mask](const Collider* c) { return Selected(c, mask); });
}

// The parts of the object (the compound child's index, or -1 for a single shape) that the
// sphere touches or overlaps; false, with `parts` empty, when a shape of the object is not a
// sphere, capsule or box, which Bullet is left to answer.
bool SphereTouchedParts(const RoundedCore& sphere, const btCollisionObject& object, std::vector<int>& parts) {
  parts.clear();
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
    // An empty optional means the shape cannot be answered here, which is different from an answer
    // of false.
    const std::optional<bool> touches = RoundedTouchesShape(sphere, shape, pose, 0);
    if (!touches) return false;
    if (*touches) parts.push_back(-1);
    return true;
  }
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const std::optional<bool> touches =
        RoundedTouchesShape(sphere, *compound.getChildShape(i), pose * compound.getChildTransform(i), 0);
    if (!touches) {
      // Earlier children may be listed already: if child 0 is a touching box and child 1 an
      // unanswerable shape, parts holds 0 by now. The caller hands the whole object to Bullet, so
      // no partial answer may remain.
      parts.clear();
      return false;
    }
    if (*touches) parts.push_back(i);
  }
  // True with no parts is a final "no touch"; Bullet is not asked again.
  return true;
}

// A query's sweep: the colliders on the mask's layers, triggers if asked for.
class QuerySweep final : public ApproachSweep {
 public:
  QuerySweep(const btVector3& motion, LayerMask mask, bool triggers)
      : ApproachSweep(motion), mask_(mask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnySelected(InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    Collider* c = HitCollider(*InfoOf(result.m_hitCollisionObject), result.m_localShapeInfo);
    // A part on an unwanted layer must not lower the closest fraction, or it would hide a wanted
    // collider behind it.
    if (!Selected(c, mask_)) return m_closestHitFraction;
    const btScalar before = m_closestHitFraction;
    const btScalar fraction = ApproachSweep::addSingleResult(result, normalInWorldSpace);
    // The base class drops hits that only graze, so the fraction tells whether this one was taken:
    // a fall from 1 to 0.4 records the collider, no change keeps the earlier one.
    if (m_closestHitFraction < before) collider = c;
    return fraction;
  }

  Collider* collider = nullptr;

 private:
  LayerMask mask_;
  bool triggers_;
};

}  // namespace

// The world and the sweeper are held by reference and must outlive this object.
SceneQueries::SceneQueries(btCollisionWorld& world, ShapeSweeper& sweeper, std::function<void()> settle)
    : world_(world), sweeper_(sweeper), settle_(std::move(settle)) {}

bool SceneQueries::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                           bool hitTriggers, RaycastHit& hit) {
  const float length = glm::length(direction);
  // The negated comparisons refuse NaN as well as zero and negative values; a zero direction would
  // otherwise be divided by below.
  if (!(length > 0) || !(maxDistance > 0)) return false;
  settle_();
  const float reach = std::min(maxDistance, Physics::kMaxQueryDistance);
  const glm::vec3 unit = direction / length;
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * reach);

  struct Ray final : btCollisionWorld::ClosestRayResultCallback {
    Ray(const btVector3& a, const btVector3& b, LayerMask m, bool t)
        : ClosestRayResultCallback(a, b), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return AnySelected(InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      Collider* c = HitCollider(*InfoOf(result.m_collisionObject), result.m_localShapeInfo);
      // A ray that starts inside a shape does not hit it from within.
      if (!Selected(c, mask) || result.m_hitFraction <= 0) return m_closestHitFraction;
      // ClosestRayResultCallback takes each hit passed to it, unlike the sweep's base class, so
      // the collider can be set first and still match the stored point and normal.
      collider = c;
      return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    LayerMask mask;
    bool triggers;
    Collider* collider = nullptr;
  } ray(from, to, mask, hitTriggers);
  world_.rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.collider) return false;
  // The fraction is of the shortened ray, so it is scaled by reach and not by maxDistance: 0.25 of
  // a reach of 40 is a distance of 10.
  FillHit(hit, ray.m_hitPointWorld, ray.m_hitNormalWorld, ray.m_closestHitFraction * reach, *ray.collider);
  return true;
}

// For a collider with a body, the transform reported is the body's; otherwise rigidbody is null
// and the collider's own transform is used.
void SceneQueries::FillHit(RaycastHit& hit, const btVector3& point, const btVector3& normal, float distance,
                           Collider& collider) {
  hit.point = ToGlm(point);
  hit.normal = glm::normalize(ToGlm(normal));
  hit.distance = distance;
  hit.collider = &collider;
  hit.rigidbody = BodyOf(collider.record_);
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &collider.transform();
}

// The distance reported is how far the sphere's centre travels, not how far away the contact point
// is. With a radius of 0.5 and a reach of 100, a wall met head-on 10 units from the origin is hit
// at a fraction of about 0.095, a distance of 9.5.
bool SceneQueries::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              LayerMask mask, bool hitTriggers, RaycastHit& hit) {
  const float length = glm::length(direction);
  if (!(length > 0) || !(maxDistance > 0) || !(radius > 0)) return false;
  settle_();
  const float reach = std::min(maxDistance, Physics::kMaxQueryDistance);
  const glm::vec3 unit = direction / length;
  const btTransform from = ToBullet(origin, glm::quat(1, 0, 0, 0));
  const btTransform to = ToBullet(origin + unit * reach, glm::quat(1, 0, 0, 0));
  const btSphereShape sphere(radius);
  QuerySweep sweep(to.getOrigin() - from.getOrigin(), mask, hitTriggers);
  sweeper_.Sweep(sphere, from, to, sweep);
  if (!sweep.hasHit() || !sweep.collider) return false;
  FillHit(hit, sweep.m_hitPointWorld, sweep.m_hitNormalWorld, sweep.m_closestHitFraction * reach, *sweep.collider);
  return true;
}

// A radius of 0 is valid and is raised to 1e-4, so it acts as a point test; a negative or NaN
// radius returns an empty list without settling the world.
std::vector<Collider*> SceneQueries::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                   bool hitTriggers) {
  std::vector<Collider*> found;
  if (!(radius >= 0)) return found;
  settle_();
  btSphereShape sphere(std::max(radius, 1e-4f));
  const btTransform pose = ToBullet(center, glm::quat(1, 0, 0, 0));
  btVector3 min;
  btVector3 max;
  sphere.getAabb(pose, min, max);
  candidates_.clear();
  ForEachInBox(*world_.getBroadphase(), min, max, [&](btCollisionObject& object) {
    if (AnySelected(InfoOf(&object), mask, hitTriggers)) candidates_.push_back(&object);
  });
  // Bullet may report several contact points for one collider, and an object let in for one
  // collider may be touched at another, so both duplicates and layers are checked here.
  auto add = [&](Collider* c) {
    if (Selected(c, mask) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
  };
  // A core whose two ends coincide is a sphere; it takes the raised radius, so both ways of
  // testing use the same size.
  const RoundedCore core{pose.getOrigin(), pose.getOrigin(), sphere.getRadius()};
  for (btCollisionObject* candidate : candidates_) {
    if (SphereTouchedParts(core, *candidate, parts_)) {
      for (int part : parts_) add(InfoOf(candidate)->ColliderAt(part));
    } else {
      BulletOverlap(sphere, pose, *candidate, add);
    }
  }
  // Sorting by serial makes the order independent of how the broadphase happens to visit objects.
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->record_->serial < b->record_->serial; });
  return found;
}

template <class Add>
void SceneQueries::BulletOverlap(btSphereShape& sphere, const btTransform& pose, btCollisionObject& candidate,
                                 Add& add) {
  // The probe is never added to the world and its user pointer stays null, which is how the
  // callback tells it from a scene object.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(pose);
  struct Overlap final : btCollisionWorld::ContactResultCallback {
    explicit Overlap(Add& a) : add(a) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int index0,
                             const btCollisionObjectWrapper* second, int, int index1) override {
      // A positive distance is a gap between the shapes; zero or less is touching or overlapping.
      if (point.getDistance() > 0) return 0;
      // The probe may be either side of the pair.
      const bool probeFirst = first->getCollisionObject()->getUserPointer() == nullptr;
      const btCollisionObjectWrapper* wrapper = probeFirst ? second : first;
      const int childIndex = probeFirst ? index1 : index0;
      add(InfoOf(wrapper->getCollisionObject())->ColliderAt(childIndex));
      return 0;
    }
    Add& add;
  } overlap(add);
  world_.contactPairTest(&probe, &candidate, overlap);
}

}  // namespace engine::detail
