#pragma once
// Creates carsToSpawn cars when first run, car i on spawn node i facing its next node, one
// per physics step, all inactive; from then on, each physics step, a car is active exactly
// while it is within kActiveDistance of the player (at exactly that distance it keeps its
// state), except that a car does not wake while an active car stands within kWakeClearance
// of it: cars that fell asleep in the same place would wake up inside each other.
// Counts the cars' collisions with buildings and with each other.
#include <cstdint>
#include <vector>

#include "TrafficSystem/Waypoint.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"

class CarNavigator;
class TrafficAI;

class CarSpawner : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("carTemplates", &CarSpawner::carTemplates);
    f("carsToSpawn", &CarSpawner::carsToSpawn)("Spawnpoints", &CarSpawner::Spawnpoints);
  }

  static constexpr float kActiveDistance = 30;
  static constexpr float kWakeClearance = 5.5f;  // a car's length and a little

  std::vector<engine::TemplateOf<CarNavigator>> carTemplates;
  std::int32_t carsToSpawn = 50;
  std::vector<engine::Ptr<Waypoint>> Spawnpoints;
  std::vector<engine::Ptr<engine::GameObject>> cars;
  engine::Ptr<engine::Transform> player;

  int carCollisions() const { return carCollisions_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Task SpawnCars();
  bool RoomToWake(const engine::GameObject& sleeper) const;
  void CountCollision(TrafficAI*) { ++carCollisions_; }

  int carCollisions_ = 0;
  engine::Connection carCollided_;
};
