#include "engine/physics/detail/RoundedContact.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btTransform.h>

namespace engine::detail {
namespace {

// Squared distance between the segments p0-p1 and q0-q1 (either may be a point).
btScalar SegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
  const btVector3 d1 = p1 - p0;
  const btVector3 d2 = q1 - q0;
  const btVector3 r = p0 - q0;
  const btScalar a = d1.length2();
  const btScalar e = d2.length2();
  const btScalar f = d2.dot(r);
  btScalar s = 0;
  btScalar t = 0;
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
  if (a <= SIMD_EPSILON) {
    t = std::clamp(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = std::clamp(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2);
      const btScalar denominator = a * e - b * b;
      s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

btScalar PointBoxDistance2(const btVector3& point, const btVector3& half) {
  btVector3 nearest = point;
  nearest.setMax(-half);
  nearest.setMin(half);
  return (point - nearest).length2();
}

// Squared distance from the segment a-b to the box from -half to half. Along the segment it
// is a convex function, quadratic between the points where the segment crosses a face's
// plane: each piece's least value is found directly.
btScalar SegmentBoxDistance2(const btVector3& a, const btVector3& b, const btVector3& half) {
  const btVector3 d = b - a;
  std::array<btScalar, 8> cuts{0, 1};  // 0, the cuts in order, 1
  std::size_t count = 2;
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0) continue;
    for (const btScalar plane : {-half[axis], half[axis]}) {
      const btScalar t = (plane - a[axis]) / d[axis];
      if (!(t > 0 && t < 1)) continue;
      // Kept in order as they come: at most six.
      std::size_t at = count++;
      for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  btScalar best = std::min(PointBoxDistance2(a, half), PointBoxDistance2(b, half));
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const btScalar from = cuts[i];
    const btScalar to = cuts[i + 1];
    const btVector3 middle = a + d * ((from + to) / 2);
    // On this piece the squared distance sums (a + d t - face)^2 over the axes it lies
    // outside of; its least value is where the derivative is zero.
    btScalar slope = 0;
    btScalar curve = 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(middle[axis]) <= half[axis]) continue;
      const btScalar face = middle[axis] > 0 ? half[axis] : -half[axis];
      slope += d[axis] * (a[axis] - face);
      curve += d[axis] * d[axis];
    }
    const btScalar t = curve > 0 ? std::clamp(-slope / curve, from, to) : from;
    best = std::min(best, PointBoxDistance2(a + d * t, half));
  }
  return best;
}

}  // namespace

bool RoundedTouch(const RoundedCore& x, const RoundedCore& y, btScalar allowance) {
  const btScalar reach = x.radius + y.radius + allowance;
  return SegmentDistance2(x.a, x.b, y.a, y.b) <= reach * reach;
}

bool RoundedTouchesBox(const RoundedCore& rounded, const btBoxShape& box, const btTransform& pose, btScalar allowance) {
  const btScalar reach = rounded.radius + box.getMargin() + allowance;
  const btVector3 half = box.getHalfExtentsWithoutMargin();
  return SegmentBoxDistance2(pose.invXform(rounded.a), pose.invXform(rounded.b), half) <= reach * reach;
}

std::optional<bool> RoundedTouchesShape(const RoundedCore& rounded, const btCollisionShape& shape,
                                        const btTransform& pose, btScalar allowance) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
    return RoundedTouchesBox(rounded, static_cast<const btBoxShape&>(shape), pose, allowance);
  const std::optional<RoundedCore> other = RoundedCoreOf(shape, pose);
  if (!other) return std::nullopt;
  return RoundedTouch(rounded, *other, allowance);
}

}  // namespace engine::detail
