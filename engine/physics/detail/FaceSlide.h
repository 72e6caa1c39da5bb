#pragma once
// Whether a sphere or a capsule moved in a straight line only slides along, or lifts off,
// one face of a static box: all the way, the box's nearest part to the shape's core (its
// centre point or segment) is the inside of that face, at least kCoreClearance away, and
// the move heads into the face by less than `grazing` (a cosine against its normal).
// Bullet's sweep of such a move meets the box, if at all, with that face's normal, which
// a sweep that ignores surfaces it moves along or away from would throw away; the sweep
// can then be skipped. False, so that the pair is swept, for other shapes and cases.
#include <LinearMath/btScalar.h>

class btCollisionObject;
class btConvexShape;
class btTransform;

namespace engine::detail {

bool SlidesAlongBoxFace(const btConvexShape& moving, const btTransform& from, const btTransform& to,
                        const btCollisionObject& box, btScalar grazing);

}  // namespace engine::detail
