/*
 * Start checks the scene data and finds the player before the SpawnCars coroutine begins, so later
 * code follows spawn nodes and their nextWaypoint without checking them again. FixedUpdate already
 * runs while cars are still being made and skips slots that are empty; moving sleepers close to
 * the player waits for spawned_. Waking, moving and pass counting share the cars list, whose slots
 * keep their order once it is sized.
 */
#include "game/traffic/cars/CarSpawner.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/scene/SceneDataError.h"
#include "game/player/Player.h"
#include "game/traffic/cars/CarNavigator.h"
#include "game/traffic/cars/TrafficAI.h"

// Whether a car standing at a point would be inside the main camera's view volume, as the
// camera was last placed; without a camera nothing is in sight.
class CarSight {
 public:
  CarSight() {
    if (const engine::Camera* camera = engine::Camera::main())
      view_.emplace(camera->projectionMatrix() * camera->viewMatrix());
  }
  bool Sees(const glm::vec3& at) const {
    // The box is lifted by its half-height so that it rests on the point: for a car at height 0 it
    // reaches from 0 to 2.6.
    return view_ && view_->Intersects({at + glm::vec3(0.0f, kCarExtents.y, 0.0f), kCarExtents});
  }

 private:
  // What a car standing on a point takes up, with room for the longest car turned any way.
  static constexpr glm::vec3 kCarExtents{3.0f, 1.3f, 3.0f};
  std::optional<engine::Frustum> view_;
};

void CarSpawner::Start() {
  const auto fail = [this](const std::string& why) { throw engine::ObjectDataError(gameObject(), why); };
  if (carsToSpawn > 0 && carTemplates.empty()) fail("field 'CarSpawner.carTemplates': no cars to make");
  if (static_cast<std::int64_t>(spawnpoints.size()) < carsToSpawn)
    fail("field 'CarSpawner.Spawnpoints': fewer spawn nodes than carsToSpawn");
  // Every node is checked, not just the first carsToSpawn, because NodeToBringACarTo may later
  // choose any of them.
  for (std::size_t i = 0; i < spawnpoints.size(); ++i)
    if (!spawnpoints[i] || !spawnpoints[i]->nextWaypoint)
      fail("field 'CarSpawner.Spawnpoints': entry " + std::to_string(i) + " is not a node with a nextWaypoint");
  Player* found = scene_ ? scene_->TryResolve<Player>() : nullptr;
  if (!found) fail("the scene binds no player (its PlayerInstaller)");
  player = &found->transform();
  startTime_ = engine::Time::time();
  StartCoroutine(SpawnCars());
}

engine::Task CarSpawner::SpawnCars() {
  // Sized in full at once, so a car's slot is its spawn node's index and FixedUpdate sees null for
  // cars not made yet.
  cars.assign(static_cast<std::size_t>(carsToSpawn), nullptr);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const engine::Template& kind = *carTemplates[static_cast<std::size_t>(
        engine::Random::Stream("traffic").Range(0, static_cast<int>(carTemplates.size())))];
    Waypoint& node = *spawnpoints[i];
    engine::GameObject* car = engine::Instantiate(kind, node.transform().position(), engine::Quat::Identity());
    car->GetComponent<CarNavigator>()->PlaceAt(node);
    if (auto* driver = car->GetComponent<TrafficAI>())
      carsCollided_.Connect(driver->onCarCollision, this, &CarSpawner::CountCollision);
    // Left asleep so that FixedUpdate alone decides who wakes, with its distance and clearance
    // tests.
    car->SetActive(false);
    cars[i] = car;
    co_await engine::NextFixedStep();
  }
  spawned_ = true;
}

void CarSpawner::FixedUpdate() {
  if (!player) return;
  const glm::vec3 centre = player->position();
  for (const auto& car : cars) {
    if (!car) continue;
    const float distance = glm::distance(car->transform().position(), centre);
    // A car woken earlier in this loop already counts as active here: of two sleepers 3 units
    // apart the lower slot wakes, and the other waits until they are at least kWakeClearance
    // apart.
    if (distance < kActiveDistance && !car->activeSelf() && RoomAt(car->transform().position(), car.get(), false))
      car->SetActive(true);
    else if (distance > kActiveDistance && car->activeSelf())
      car->SetActive(false);
  }
  // SpawnCars puts car i on node i without asking RoomAt, so no sleeper may be moved onto a node
  // before all cars are made.
  if (spawned_) BringOneCarNear();
  passes_.Observe(cars, centre, (engine::Time::time() - startTime_) / 60.0);
}

bool CarSpawner::RoomAt(const glm::vec3& at, const engine::GameObject* except, bool asleepToo) const {
  for (const auto& car : cars)
    if (car && car.get() != except && (asleepToo || car->activeSelf()) &&
        glm::distance(car->transform().position(), at) < kWakeClearance)
      return false;
  return true;
}

void CarSpawner::BringOneCarNear() {
  // Signed count against a signed field; a carsAroundPlayer of 0 therefore turns the moving off.
  const auto awake = std::count_if(cars.begin(), cars.end(), [](const auto& car) { return car && car->activeSelf(); });
  if (awake >= carsAroundPlayer) return;
  // One view serves both choices, so the car and the node are judged by the same camera position.
  const CarSight sight;
  engine::GameObject* car = FarthestSleeperOutOfSight(sight);
  if (!car) return;
  Waypoint* node = NodeToBringACarTo(sight);
  if (!node) return;
  car->GetComponent<CarNavigator>()->PlaceAt(*node);
  car->SetActive(true);  // it is inside the circle now
}

// A car asleep in view would be seen to vanish; the farthest is the one the player misses least.
engine::GameObject* CarSpawner::FarthestSleeperOutOfSight(const CarSight& sight) const {
  const glm::vec3 centre = player->position();
  engine::GameObject* farthest = nullptr;
  // Starting at 0 with a strict comparison, equal distances keep the lower slot.
  float farthestDistance = 0;
  for (const auto& car : cars) {
    if (!car || car->activeSelf()) continue;
    const float distance = glm::distance(car->transform().position(), centre);
    if (distance > farthestDistance && !sight.Sees(car->transform().position())) {
      farthest = car.get();
      farthestDistance = distance;
    }
  }
  return farthest;
}

// A random free node out of sight within reach; one whose lane leads towards the player if
// there is any, so the car drives past the player rather than away.
Waypoint* CarSpawner::NodeToBringACarTo(const CarSight& sight) const {
  const glm::vec3 centre = player->position();
  std::vector<Waypoint*> towards, away;
  for (const auto& node : spawnpoints) {
    const glm::vec3 at = node->transform().position();
    const float distance = glm::distance(at, centre);
    // Sleepers count as occupants too, since a car set down on one would keep it from waking.
    if (distance < kRecycleNear || distance > kRecycleFar || sight.Sees(at) || !RoomAt(at, nullptr, true)) continue;
    // A node 20 away whose next node is 15 away leads towards the player; one whose next is 20 or
    // more away does not.
    const bool approaching = glm::distance(node->nextWaypoint->transform().position(), centre) < distance;
    (approaching ? towards : away).push_back(node.get());
  }
  const std::vector<Waypoint*>& pick = towards.empty() ? away : towards;
  // With no node fit this step the car stays where it is, and the next physics step tries again.
  if (pick.empty()) return nullptr;
  return pick[static_cast<std::size_t>(engine::Random::Stream("traffic").Range(0, static_cast<int>(pick.size())))];
}
