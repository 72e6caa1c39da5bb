#pragma once
// Fills the player's neighbourhood with pedestrians: when first run it finds the spawn
// points within kSpawnRadius of the player (trigger volumes on the layer "PedestrianPoints"
// with a Waypoint) and creates pedestriansToSpawn pedestrians on them, one every 0.1 s.
// Each PedestrianDestroyer asks it for a new pedestrian near the player when it removes a
// far one, so the crowd follows the player. The scene's one spawner (a scene service); it
// counts its pedestrians knocked down.
#include <cstdint>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/di/SceneService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

class PedestrianNavigator;
class PedestrianController;

class PedestrianSpawner : public engine::SceneService<PedestrianSpawner> {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("pedestrianTemplates", &PedestrianSpawner::pedestrianTemplates);
    f("pedestriansToSpawn", &PedestrianSpawner::pedestriansToSpawn);
  }

  static constexpr float kSpawnRadius = 25;
  static constexpr float kSpawnInterval = 0.1f;
  static constexpr float kSpawnClearance = 0.8f;  // from anyone else, when a free point is left

  engine::Ptr<engine::Transform> target;  // the player
  std::vector<engine::TemplateOf<PedestrianNavigator>> pedestrianTemplates;
  std::int32_t pedestriansToSpawn = 50;
  std::vector<engine::Ptr<engine::Collider>> points;

  // points = the spawn points within kSpawnRadius of the target.
  void GetSpawnPoints();
  // A new pedestrian on a random point of the last search, one nobody stands on if there is
  // any such; nothing when there is no point.
  void SpawnNewPedestrian();
  int knockedDown() const { return knockedDown_; }

  // The scene's container, where the spawner finds the player's cat when it starts.
  void InjectDependencies(engine::Container& container) override { scene_ = &container; }

  void Start() override;

 private:
  engine::Task SpawnAtStart();
  // Where the player and every pedestrian stand, gathered once for all the points of a spawn.
  std::vector<glm::vec3> StandingPositions() const;
  static bool Taken(const glm::vec3& at, const std::vector<glm::vec3>& standing);
  void CountKnockDown(PedestrianController*) { ++knockedDown_; }

  int knockedDown_ = 0;
  engine::Container* scene_ = nullptr;
  engine::Subscriptions knockDowns_;  // one per pedestrian made
};
