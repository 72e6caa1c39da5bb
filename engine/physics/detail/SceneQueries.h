#pragma once
// The physics scene's queries: the nearest collider along a ray or a swept sphere, and the
// colliders a sphere overlaps, chosen by layer mask and trigger flag (Physics.h says what
// each answers). The overlap answers spheres, capsules and boxes (also as a body's parts)
// itself (RoundedContact.h) and asks Bullet only about other shapes. Before a valid query looks at the world, `settle`
// brings the world up to date with the components (PhysicsScene::Flush); a query that cannot hit anything does not
// settle it.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

class btCollisionObject;
class btCollisionWorld;
class btSphereShape;
class btTransform;
class btVector3;

namespace engine::detail {

class ShapeSweeper;

class SceneQueries {
 public:
  SceneQueries(btCollisionWorld& world, ShapeSweeper& sweeper, std::function<void()> settle);

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask, bool hitTriggers,
               RaycastHit& hit);
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance, LayerMask mask,
                  bool hitTriggers, RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, bool hitTriggers);

 private:
  // Bullet's own overlap test of the sphere against one object, for shapes answered no other
  // way; add(collider) for each collider it touches.
  template <class Add>
  void BulletOverlap(btSphereShape& sphere, const btTransform& pose, btCollisionObject& candidate, Add& add);
  // A query's answer: where and how far it met the collider.
  static void FillHit(RaycastHit& hit, const btVector3& point, const btVector3& normal, float distance,
                      Collider& collider);

  btCollisionWorld& world_;
  ShapeSweeper& sweeper_;
  std::function<void()> settle_;
  std::vector<btCollisionObject*> candidates_;  // kept between queries: they allocate nothing once warm
  std::vector<int> parts_;
};

}  // namespace engine::detail
