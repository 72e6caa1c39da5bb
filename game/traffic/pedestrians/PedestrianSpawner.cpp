/*
 * Creates pedestrians on waypoint colliders round the player. Start resolves the player and
 * launches SpawnAtStart, which searches for points once and then calls SpawnNewPedestrian at a
 * fixed interval. The list of points is shared by the search and the spawns and is not refreshed
 * by a spawn, so a caller that wants points near a player who has moved must run GetSpawnPoints
 * first.
 */
#include "game/traffic/pedestrians/PedestrianSpawner.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneDataError.h"
#include "game/player/Player.h"
#include "game/traffic/Waypoint.h"
#include "game/traffic/pedestrians/PedestrianController.h"
#include "game/traffic/pedestrians/PedestrianNavigator.h"

void PedestrianSpawner::Start() {
  Player* player = scene_ ? scene_->TryResolve<Player>() : nullptr;
  if (!player) throw engine::ObjectDataError(gameObject(), "the scene binds no player (its PlayerInstaller)");
  target = &player->transform();
  StartCoroutine(SpawnAtStart());
}

engine::Task PedestrianSpawner::SpawnAtStart() {
  co_await engine::NextFixedStep();
  GetSpawnPoints();
  for (std::int32_t i = 0; i < pedestriansToSpawn; ++i) {
    SpawnNewPedestrian();
    co_await engine::WaitForSeconds(kSpawnInterval);
  }
}

void PedestrianSpawner::GetSpawnPoints() {
  points.clear();
  if (!target) return;
  // The points are trigger volumes: found whatever the global query setting says.
  for (engine::Collider* point :
       engine::Physics::OverlapSphere(target->position(), kSpawnRadius, engine::Layers::GetMask("PedestrianPoints"),
                                      engine::QueryTriggerInteraction::Collide))
    points.emplace_back(point);
}

void PedestrianSpawner::SpawnNewPedestrian() {
  // The list outlives the search that filled it, so points destroyed since then are dropped before
  // any is used.
  std::erase_if(points, [](const engine::Ptr<engine::Collider>& point) { return !point; });
  if (points.empty() || pedestrianTemplates.empty()) return;
  const std::vector<glm::vec3> standing = StandingPositions();
  std::vector<const engine::Collider*> free;
  for (const auto& point : points)
    if (!Taken(point->transform().position(), standing)) free.push_back(point.get());
  const auto pickFrom = [](const auto& list) -> const engine::Collider& {
    return *list[static_cast<std::size_t>(engine::Random::Stream("traffic").Range(0, static_cast<int>(list.size())))];
  };
  // Clearance is a preference, not a condition: with every point occupied the pedestrian is still
  // made, on any of them. pickFrom needs a list with entries, which the early return and this test
  // ensure.
  const engine::Collider& point = free.empty() ? pickFrom(points) : pickFrom(free);
  const engine::Template& kind = *pedestrianTemplates[static_cast<std::size_t>(
      engine::Random::Stream("traffic").Range(0, static_cast<int>(pedestrianTemplates.size())))];
  auto* node = point.GetComponent<Waypoint>();
  // Checked before Instantiate, so a badly set up point leaves no half-prepared pedestrian in the
  // scene.
  if (!node) throw engine::ObjectDataError(point.gameObject(), "a spawn point needs a Waypoint");
  engine::GameObject* pedestrian = engine::Instantiate(kind);
  if (auto* walker = pedestrian->GetComponent<PedestrianController>())
    knockDowns_.Connect(walker->onKnockedDown, this, &PedestrianSpawner::CountKnockDown);
  // Must be in place before the navigator's Start, which throws without a waypoint and heads for
  // this one first.
  pedestrian->GetComponent<PedestrianNavigator>()->currentWaypoint = node;
  pedestrian->transform().SetPosition(point.transform().position());
}

std::vector<glm::vec3> PedestrianSpawner::StandingPositions() const {
  std::vector<glm::vec3> standing;
  if (target) standing.push_back(target->position());
  // isAlive is not looked at, so a pedestrian lying knocked down holds its place as well.
  for (const PedestrianController* pedestrian : gameObject().world()->FindObjectsOfType<PedestrianController>())
    standing.push_back(pedestrian->transform().position());
  return standing;
}

// Someone standing on a spawn point: a new pedestrian there would be made inside them.
bool PedestrianSpawner::Taken(const glm::vec3& at, const std::vector<glm::vec3>& standing) {
  return std::any_of(standing.begin(), standing.end(), [&at](const glm::vec3& other) {
    // Height is ignored. Someone 0.5 off in x and 0.6 in z is about 0.78 away and takes the point;
    // at 0.6 and 0.6 the distance is about 0.85 and the point is free.
    return glm::length(glm::vec2(other.x - at.x, other.z - at.z)) < kSpawnClearance;
  });
}
