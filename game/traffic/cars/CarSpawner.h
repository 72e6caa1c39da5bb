#pragma once
// Creates carsToSpawn cars when first run, car i on spawn node i facing its next node, one
// per physics step, all inactive; from then on, each physics step, a car is active exactly
// while it is within kActiveDistance of the player (at exactly that distance it keeps its
// state), except that a car does not wake while an active car stands within kWakeClearance
// of it: cars that fell asleep in the same place would wake up inside each other.
// So that the streets stay alive round a player who stays, while fewer than
// carsAroundPlayer cars are awake a sleeping car is moved to a free spawn node near the
// player (kRecycleNear .. kRecycleFar away), preferring one whose lane leads towards the
// player, and wakes there; both the car and the node must be out of the main camera's view
// volume, so no car is seen to appear or vanish by it. At most one car a physics step.
// Counts its cars' collisions with buildings and with each other, and the cars that pass
// the player (CarPasses).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "game/traffic/Waypoint.h"
#include "game/traffic/cars/CarPasses.h"

namespace engine {
class Container;
}
class CarNavigator;
class TrafficAI;
class CarSight;

class CarSpawner : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("carTemplates", &CarSpawner::carTemplates);
    f("carsToSpawn", &CarSpawner::carsToSpawn)("Spawnpoints", &CarSpawner::spawnpoints)("carsAroundPlayer",
                                                                                        &CarSpawner::carsAroundPlayer);
  }

  static constexpr float kActiveDistance = 30;
  static constexpr float kWakeClearance = 5.5f;  // a car's length and a little
  static constexpr float kRecycleNear = 12;      // a car is not brought nearer the player than this
  static constexpr float kRecycleFar = 26;       // nor farther: it must wake inside the circle

  std::vector<engine::TemplateOf<CarNavigator>> carTemplates;
  std::int32_t carsToSpawn = 50;
  std::vector<engine::Ptr<Waypoint>> spawnpoints;
  std::int32_t carsAroundPlayer = 5;
  std::vector<engine::Ptr<engine::GameObject>> cars;
  engine::Ptr<engine::Transform> player;

  int carCollisions() const { return carCollisions_; }
  const CarPasses& passes() const { return passes_; }

  // The scene's container, where the spawner finds the player's cat when it starts.
  void InjectDependencies(engine::Container& container) override { scene_ = &container; }

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Task SpawnCars();
  // No other car (awake, or also asleep) stands within kWakeClearance of `at`.
  bool RoomAt(const glm::vec3& at, const engine::GameObject* except, bool asleepToo) const;
  void BringOneCarNear();
  engine::GameObject* FarthestSleeperOutOfSight(const CarSight& sight) const;
  Waypoint* NodeToBringACarTo(const CarSight& sight) const;
  void CountCollision(TrafficAI*) { ++carCollisions_; }

  bool spawned_ = false;
  double startTime_ = 0;
  int carCollisions_ = 0;
  CarPasses passes_;
  engine::Container* scene_ = nullptr;
  engine::Subscriptions carsCollided_;  // one per car made
};
