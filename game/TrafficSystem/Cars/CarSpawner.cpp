/*
 * Checks the scene data, then fills the car pool from a coroutine while FixedUpdate switches cars
 * on and off by their distance to the player. Both work on the cars vector, whose slots stay null
 * until their car is made. FixedUpdate does nothing until Start has found the player.
 */
#include "TrafficSystem/Cars/CarSpawner.h"

#include "TrafficSystem/Cars/CarNavigator.h"
#include "TrafficSystem/Cars/TrafficAI.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneDataError.h"

void CarSpawner::OnEnable() { carCollided_ = TrafficAI::onCarCollision.Connect(this, &CarSpawner::CountCollision); }
void CarSpawner::OnDisable() { carCollided_.Reset(); }

void CarSpawner::Start() {
  const auto fail = [this](const std::string& why) { throw engine::ObjectDataError(gameObject(), why); };
  if (carsToSpawn > 0 && carTemplates.empty()) fail("field 'CarSpawner.carTemplates': no cars to make");
  if (static_cast<std::int64_t>(Spawnpoints.size()) < carsToSpawn)
    fail("field 'CarSpawner.Spawnpoints': fewer spawn nodes than carsToSpawn");
  // Checked up front because SpawnCars dereferences each node and its nextWaypoint without
  // looking.
  for (std::int32_t i = 0; i < carsToSpawn; ++i)
    if (!Spawnpoints[static_cast<std::size_t>(i)] || !Spawnpoints[static_cast<std::size_t>(i)]->nextWaypoint)
      fail("field 'CarSpawner.Spawnpoints': entry " + std::to_string(i) + " is not a node with a nextWaypoint");
  engine::GameObject* found = gameObject().world()->FindWithTag("Player");
  if (!found) fail("no object tagged \"Player\"");
  player = &found->transform();
  StartCoroutine(SpawnCars());
}

engine::Task CarSpawner::SpawnCars() {
  // Sized in full before the first wait, so FixedUpdate can walk the vector between spawns and
  // skip the slots still null.
  cars.assign(static_cast<std::size_t>(carsToSpawn), nullptr);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const engine::Template& kind =
        *carTemplates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(carTemplates.size())))];
    Waypoint& node = *Spawnpoints[i];
    const glm::vec3 at = node.transform().position();
    engine::GameObject* car = engine::Instantiate(kind, at, engine::Quat::Identity());
    // The navigator's Start throws without a waypoint, so the spawn node is handed over right
    // after creation.
    car->GetComponent<CarNavigator>()->currentWaypoint = &node;
    car->transform().SetRotation(engine::Quat::LookRotation(node.nextWaypoint->transform().position() - at));
    // Left asleep for FixedUpdate to wake once the player is near and there is room.
    car->SetActive(false);
    cars[i] = car;
    co_await engine::NextFixedStep();
  }
}

void CarSpawner::FixedUpdate() {
  if (!player) return;
  const glm::vec3 centre = player->position();
  for (const auto& car : cars) {
    if (!car) continue;
    const float distance = glm::distance(car->transform().position(), centre);
    // At distance 29 a sleeping car with room wakes, at 31 an active one sleeps, and at exactly 30
    // neither branch runs. If two sleepers share a spot, the earlier in the vector wakes first and
    // then blocks the later one.
    if (distance < kActiveDistance && !car->activeSelf() && RoomToWake(*car))
      car->SetActive(true);
    else if (distance > kActiveDistance && car->activeSelf())
      car->SetActive(false);
  }
}

// A car put to sleep where another one had stopped would wake up inside it.
bool CarSpawner::RoomToWake(const engine::GameObject& sleeper) const {
  const glm::vec3 at = sleeper.transform().position();
  // Sleeping cars don't count as obstacles: an active car 5 away blocks waking, one 5.5 away does
  // not.
  for (const auto& car : cars)
    if (car && car.get() != &sleeper && car->activeSelf() &&
        glm::distance(car->transform().position(), at) < kWakeClearance)
      return false;
  return true;
}
