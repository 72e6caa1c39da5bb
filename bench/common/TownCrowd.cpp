#include "common/TownCrowd.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "game/cat/CatController.h"
#include "game/creatures/CatAI.h"
#include "game/creatures/GoatAI.h"
#include "game/quests/BirdQuest.h"
#include "game/quests/GoatQuest.h"
#include "game/quests/MouseQuest.h"
#include "game/traffic/cars/CarNavigator.h"
#include "game/traffic/cars/CarSpawner.h"
#include "game/traffic/pedestrians/PedestrianSpawner.h"

namespace bench {

namespace {
void ScaleTraffic(engine::World& world, int factor) {
  for (auto* spawner : world.FindObjectsOfType<CarSpawner>()) {
    const auto nodes = spawner->spawnpoints;
    spawner->carsToSpawn *= factor;
    while (static_cast<std::int64_t>(spawner->spawnpoints.size()) < spawner->carsToSpawn)
      spawner->spawnpoints.insert(spawner->spawnpoints.end(), nodes.begin(), nodes.end());
  }
  for (auto* spawner : world.FindObjectsOfType<PedestrianSpawner>()) spawner->pedestriansToSpawn *= factor;
}
// Frames of 1/60 s for the spawners to make all their cars (one a fixed step) and
// pedestrians (one every kSpawnInterval).
int SpawningFrames(engine::World& world) {
  double seconds = 0;
  for (auto* spawner : world.FindObjectsOfType<CarSpawner>())
    seconds = std::max(seconds, spawner->carsToSpawn * double(engine::Time::fixedDeltaTime()));
  for (auto* spawner : world.FindObjectsOfType<PedestrianSpawner>())
    seconds = std::max(seconds, spawner->pedestriansToSpawn * double(PedestrianSpawner::kSpawnInterval));
  return static_cast<int>((seconds + 1) * 60);
}
}  // namespace

int GatherTraffic(engine::Application& app, int factor) {
  engine::World& world = app.world();
  const glm::vec3 corner{-19.0f, 0.0f, -19.0f};
  app.Frame();                                   // the player's installer puts the cat in
  if (factor != 1) ScaleTraffic(world, factor);  // before the spawners start
  world.FindWithTag("Player")->transform().SetPosition(corner);
  // The spawners make their cars and people: the scene's own crowd has two seconds, as it
  // always had (the figures stay comparable); a larger one the time to make all of it.
  const int spawning = factor == 1 ? 120 : SpawningFrames(world);
  for (int i = 0; i < spawning; ++i) app.Frame();
  auto* spawner = world.FindObjectOfType<CarSpawner>();
  std::vector<Waypoint*> free;
  for (Waypoint* node : world.FindObjectsOfType<Waypoint>())
    if (node->previousWaypoint && node->nextWaypoint &&
        node->gameObject().layer != engine::Layers::NameToLayer("PedestrianPoints") &&
        glm::distance(node->transform().position(), corner) < CarSpawner::kActiveDistance - 3)
      free.push_back(node);
  int placed = 0;
  for (const auto& car : spawner->cars) {
    if (!car || free.empty()) break;
    Waypoint* node = free.back();
    free.pop_back();
    const glm::vec3 at = node->transform().position();
    car->transform().SetPositionAndRotation(
        at, engine::Quat::LookRotation(node->nextWaypoint->transform().position() - at));
    car->GetComponent<CarNavigator>()->currentWaypoint = node->nextWaypoint;
    ++placed;
  }
  return placed;
}

void WakeCreatures(engine::Application& app) {
  engine::World& world = app.world();
  app.Frame();  // the player's installer puts the cat in
  // The goat and the rival cat would kill the cat within half a minute and the chase would
  // end there: a cat with health to spare keeps them at it.
  auto* cat = world.FindWithTag("Player")->GetComponent<CatController>();
  cat->maxHealth = std::numeric_limits<float>::max();
  cat->currentHealth = cat->maxHealth;
  for (auto* quest : world.FindObjectsOfType<MouseQuest>()) quest->SetupQuest();
  for (auto* quest : world.FindObjectsOfType<BirdQuest>()) quest->SetupQuest();
  for (auto* quest : world.FindObjectsOfType<GoatQuest>()) quest->SetupQuest();
  app.Frame();
  engine::Collider& catCollider = *world.FindWithTag("Player")->GetComponent<engine::Collider>();
  for (auto* rival : world.FindObjectsOfType<CatAI>()) rival->OnTriggerEnter(catCollider);
  for (auto* goat : world.FindObjectsOfType<GoatAI>()) goat->OnTriggerEnter(catCollider);
}

}  // namespace bench
