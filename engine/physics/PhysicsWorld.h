#pragma once
// The physics of one world (a Subsystem: world.Get<PhysicsWorld>()). Each fixed step, in
// the Physics phase, it takes in transforms that code moved, advances the simulation by the
// fixed step, writes the bodies' poses back to their transforms and then sends the trigger
// and collision notices. Gravity is -9.81 on Y unless changed.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/World.h"

namespace engine {

namespace detail {
class PhysicsScene;
}  // namespace detail

class PhysicsWorld final : public Subsystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // The physics of World::Current(), made on first use; null when no world is current.
  static PhysicsWorld* Current();

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);

  // For the physics module's own classes.
  detail::PhysicsScene& scene() { return *scene_; }

 private:
  World& world_;
  std::unique_ptr<detail::PhysicsScene> scene_;
  int phaseHandler_ = 0;
};

}  // namespace engine
