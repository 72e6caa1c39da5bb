/*
 * Forwards each static call to the PhysicsWorld of the moment, looked up anew every time, so a
 * switch of current world shows at the next call. Queries go on to the scene's query object with
 * the trigger choice already settled as a plain bool. With no world, queries report nothing,
 * getters return the defaults and setters do nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {
namespace {

// An explicit Ignore or Collide wins over the world's setting: with queriesHitTriggers() false,
// UseGlobal gives false but Collide still gives true.
bool HitsTriggers(const PhysicsWorld& physics, QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return physics.queriesHitTriggers();
  return triggers == QueryTriggerInteraction::Collide;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  // Returns before hit is touched, so it keeps whatever the caller had in it.
  if (!physics) return false;
  return physics->scene().queries().Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(*physics, triggers),
                                            hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  // Filled and thrown away; passing it as third argument selects the overload above instead of
  // calling this one again.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return false;
  return physics->scene().queries().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                               HitsTriggers(*physics, triggers), hit);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return {};
  return physics->scene().queries().OverlapSphere(center, radius, layerMask, HitsTriggers(*physics, triggers));
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* physics = PhysicsWorld::Current();
  return physics ? physics->gravity() : kDefaultGravity;
}

void Physics::SetGravity(const glm::vec3& gravity) {
  // Without a world the value is dropped, not kept for a later one, and gravity() goes on
  // returning the default.
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* physics = PhysicsWorld::Current();
  return physics ? physics->queriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetQueriesHitTriggers(hit);
}

}  // namespace engine
