#pragma once
// One ray against one collision object, for callers that have already picked their
// candidates (a car's wheels). Boxes and spheres, alone or as parts of a compound, are met
// exactly; Bullet's own ray test takes them through a general iterative convex cast, which
// costs most of a wheel's ray. Every other shape (meshes, capsules) goes through Bullet's
// single-object ray test, so it is met as Bullet's world ray test meets it. As there, a ray
// that starts inside a solid does not hit it, and only a hit nearer than the one in hand
// counts.
#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace engine::detail {

struct ShapeRayHit {
  btScalar fraction = 1;      // along the ray, from its start (0) to its end (1)
  btVector3 normal{0, 0, 0};  // in world space, of unit length, against the ray
};

// Narrows `hit` to the object's surface where the ray from `from` to `to` first meets it,
// if that lies before hit.fraction; true if it did.
bool RaycastObject(const btCollisionObject& object, const btVector3& from, const btVector3& to, ShapeRayHit& hit);

}  // namespace engine::detail
