/*
 * A coroutine checks at intervals whether this pedestrian is far from the spawner's target,
 * measured horizontally; if so it has the spawner make another, waits one physics step and
 * destroys its own object.
 */
#include "game/traffic/pedestrians/PedestrianDestroyer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/traffic/pedestrians/PedestrianNavigator.h"
#include "game/traffic/pedestrians/PedestrianSpawner.h"

void PedestrianDestroyer::DeclareDependencies(engine::DependencyList& d) { d.Optional(&PedestrianDestroyer::spawner_); }

void PedestrianDestroyer::Start() {
  nav = GetComponent<PedestrianNavigator>();
  StartCoroutine(ReplaceWhenFar());
}

bool PedestrianDestroyer::IsFarFromPlayer() const {
  if (!spawner_ || !spawner_->target) return false;
  const glm::vec3 offset = spawner_->target->position() - transform().position();
  return glm::length(glm::vec2(offset.x, offset.z)) > distanceToRespawn;
}

engine::Task PedestrianDestroyer::ReplaceWhenFar() {
  while (true) {
    // IsFarFromPlayer is false without a spawner, which makes the spawner_ calls below valid; a
    // quest pedestrian stays however far away.
    if (!(nav && nav->questPedestrian) && IsFarFromPlayer()) {
      spawner_->GetSpawnPoints();
      spawner_->SpawnNewPedestrian();
      co_await engine::NextFixedStep();
      gameObject().world()->Destroy(&gameObject());
      co_return;
    }
    co_await engine::WaitForSeconds(kCheckInterval);
  }
}
