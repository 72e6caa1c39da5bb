/*
 * Decides which parts of an object a trigger touches, using direct geometry for boxes, spheres and
 * capsules. FindTriggerOverlaps first makes sure that the shapes involved are of these kinds, then
 * filters a compound's children by their bounds, and passes the remaining pairs to ShapesTouch.
 * That sends two boxes to a separating-axis test and other pairs to the rounded-shape test.
 */
#include "engine/physics/detail/TriggerOverlap.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/detail/RoundedContact.h"
#include "engine/physics/detail/RoundedCore.h"
#include "engine/physics/detail/SurfaceSettings.h"

namespace engine::detail {
namespace {

// Bullet's box test widens its edge-against-edge axes by this much, so that parallel edges
// do not divide by nearly nothing.
constexpr btScalar kEdgeAxisFudge = 1e-5f;

bool IsRounded(const btCollisionShape& shape) {
  return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

// ShapesTouch dereferences its optional results unchecked, so both of its shapes must have passed
// this test.
bool Answered(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE || IsRounded(shape); }

// Separating axes: three faces of each box and the nine pairs of their edges.
bool BoxesTouch(const btBoxShape& boxA, const btTransform& poseA, const btBoxShape& boxB, const btTransform& poseB) {
  const btVector3 a = boxA.getHalfExtentsWithMargin();
  const btVector3 b = boxB.getHalfExtentsWithMargin();
  const btMatrix3x3 r = poseA.getBasis().transposeTimes(poseB.getBasis());  // B's axes in A's frame
  const btVector3 t = poseA.getBasis().transpose() * (poseB.getOrigin() - poseA.getOrigin());
  btMatrix3x3 q;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) q[i][j] = std::abs(r[i][j]);
  // The gap along each of A's face axes is the centre distance less both boxes' reach. For aligned
  // boxes with half extents of 1, centres 2.5 apart leave 0.5 and separate them; centres 2 apart
  // leave 0, which counts as touching.
  for (int i = 0; i < 3; ++i)
    if (std::abs(t[i]) - (a[i] + b[0] * q[i][0] + b[1] * q[i][1] + b[2] * q[i][2]) > 0) return false;
  for (int j = 0; j < 3; ++j) {
    // Column j of r is B's axis j in A's frame, so this is the centre offset measured along that
    // axis.
    const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(along) - (b[j] + a[0] * q[0][j] + a[1] * q[1][j] + a[2] * q[2][j]) > 0) return false;
  }
  // Widened only after the face axes are done, so that those stay exact.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) q[i][j] += kEdgeAxisFudge;
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // The axis is the cross product of A's edge i and B's edge j. For parallel edges it
      // vanishes: along is about 0 while the widened reach stays above it, so the pair cannot
      // separate the boxes by rounding error.
      const btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      const btScalar reach = a[i1] * q[i2][j] + a[i2] * q[i1][j] + b[j1] * q[i][j2] + b[j2] * q[i][j1];
      if (std::abs(along) - reach > SIMD_EPSILON) return false;
    }
  }
  return true;
}

bool ShapesTouch(const btCollisionShape& x, const btTransform& poseX, const btCollisionShape& y,
                 const btTransform& poseY) {
  if (x.getShapeType() == BOX_SHAPE_PROXYTYPE && y.getShapeType() == BOX_SHAPE_PROXYTYPE)
    return BoxesTouch(static_cast<const btBoxShape&>(x), poseX, static_cast<const btBoxShape&>(y), poseY);
  const bool spheres = x.getShapeType() == SPHERE_SHAPE_PROXYTYPE && y.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
  // With shapes 0.005 apart, a sphere and a box count as touching, but two spheres do not.
  const btScalar allowance = spheres ? 0 : kTouchDistance;
  if (IsRounded(x)) return *RoundedTouchesShape(*RoundedCoreOf(x, poseX), y, poseY, allowance);
  // Two boxes were dealt with above, so if x is not rounded, y must be.
  return *RoundedTouchesShape(*RoundedCoreOf(y, poseY), x, poseX, allowance);
}

}  // namespace

bool FindTriggerOverlaps(const btCollisionObject& trigger, const btCollisionObject& other, std::vector<int>& parts) {
  parts.clear();
  const btCollisionShape& shape = *trigger.getCollisionShape();
  const btTransform& pose = trigger.getWorldTransform();
  const btCollisionShape& otherShape = *other.getCollisionShape();
  if (otherShape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
    if (!Answered(shape) || !Answered(otherShape)) return false;
    if (ShapesTouch(shape, pose, otherShape, other.getWorldTransform())) parts.push_back(-1);
    return true;
  }
  if (!Answered(shape)) return false;
  const auto& compound = static_cast<const btCompoundShape&>(otherShape);
  // Every child is checked before any is tested, so a false return never leaves some parts already
  // listed.
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (!Answered(*compound.getChildShape(i))) return false;
  // The boxes Bullet compares first: the trigger's in the compound's frame against the
  // part's there, and both in the world.
  const btTransform& compoundPose = other.getWorldTransform();
  btVector3 localMin;
  btVector3 localMax;
  shape.getAabb(compoundPose.inverseTimes(pose), localMin, localMax);
  btVector3 worldMin;
  btVector3 worldMax;
  shape.getAabb(pose, worldMin, worldMax);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btCollisionShape& part = *compound.getChildShape(i);
    const btTransform& partOffset = compound.getChildTransform(i);
    const btTransform partPose = compoundPose * partOffset;
    btVector3 min;
    btVector3 max;
    part.getAabb(partOffset, min, max);
    // A box aligned to the axes changes size as its shape turns, so the bounds may meet in one
    // frame and not in the other. A part must pass in both, even if the finer test with its
    // allowance would have accepted it.
    if (!TestAabbAgainstAabb2(min, max, localMin, localMax)) continue;
    part.getAabb(partPose, min, max);
    if (!TestAabbAgainstAabb2(min, max, worldMin, worldMax)) continue;
    if (ShapesTouch(shape, pose, part, partPose)) parts.push_back(i);
  }
  return true;
}

}  // namespace engine::detail
