#pragma once
// Calls visit(object) for each collision object whose broadphase box meets the box from min
// to max: the one way the physics code asks Bullet what might be near.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

template <class Visit>
void ForEachInBox(btBroadphaseInterface& broadphase, const btVector3& min, const btVector3& max, Visit&& visit) {
  struct Callback final : btBroadphaseAabbCallback {
    explicit Callback(Visit& v) : visit(v) {}
    bool process(const btBroadphaseProxy* proxy) override {
      visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
    Visit& visit;
  } callback(visit);
  broadphase.aabbTest(min, max, callback);
}

}  // namespace engine::detail
