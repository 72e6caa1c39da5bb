/*
 * Ties a physics scene to its world's Physics phase and forwards the settings to that scene. The
 * constructor adds the handler that steps the scene, and the destructor removes it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), scene_(std::make_unique<detail::PhysicsScene>(world.clock().fixedDeltaTime)) {
  // The step length is read from the clock on every call.
  phaseHandler_ = world_.AddPhaseHandler(Phase::Physics, [this] { scene_->Step(world_.clock().fixedDeltaTime); });
}

// The handler captures this, so it has to go before scene_ is destroyed.
PhysicsWorld::~PhysicsWorld() { world_.RemovePhaseHandler(phaseHandler_); }

PhysicsWorld* PhysicsWorld::Current() {
  World* world = World::Current();
  return world ? &world->Get<PhysicsWorld>() : nullptr;
}

glm::vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(const glm::vec3& gravity) { scene_->SetGravity(gravity); }
bool PhysicsWorld::queriesHitTriggers() const { return scene_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { scene_->queriesHitTriggers = hit; }

}  // namespace engine
