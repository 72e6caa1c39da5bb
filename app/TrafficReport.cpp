/*
 * Counts the pedestrians and cars of the world at the moment of the call and adds the running
 * totals the two spawners keep. Either spawner is enough for a section; the totals of a missing
 * one are zero or an empty list, and with neither the result is null.
 */
#include "TrafficReport.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/cars/CarLights.h"
#include "game/traffic/cars/CarSpawner.h"
#include "game/traffic/pedestrians/PedestrianController.h"
#include "game/traffic/pedestrians/PedestrianSpawner.h"

nlohmann::json TrafficJson(engine::World& world) {
  const auto* pedestrianSpawner = world.FindObjectOfType<PedestrianSpawner>();
  const auto* carSpawner = world.FindObjectOfType<CarSpawner>();
  if (!pedestrianSpawner && !carSpawner) return nullptr;
  int living = 0, lying = 0;
  for (const PedestrianController* pedestrian : world.FindObjectsOfType<PedestrianController>(true))
    (pedestrian->isAlive ? living : lying) += 1;
  int active = 0, moving = 0, lit = 0;
  if (carSpawner)
    for (const auto& car : carSpawner->cars) {
      // Only cars past this check reach the counts below, so carsMoving and carsLit are never
      // above carsActive.
      if (!car || !car->activeInHierarchy()) continue;
      ++active;
      const auto* lamps = car->GetComponent<CarLights>();
      // The bool adds 1 or 0; a car without lamps adds 0.
      lit += lamps && lamps->glow() > 0;
      const auto* body = car->GetComponent<engine::Rigidbody>();
      if (body && glm::length(body->velocity()) > CarPasses::kMovingSpeed) ++moving;
    }
  return {{"pedestrians", living},
          {"knockedDown", pedestrianSpawner ? pedestrianSpawner->knockedDown() : 0},
          {"lying", lying},
          {"carsActive", active},
          {"carsMoving", moving},
          {"carsLit", lit},
          {"carCollisions", carSpawner ? carSpawner->carCollisions() : 0},
          {"carPassesPerMinute", carSpawner ? carSpawner->passes().perMinute() : std::vector<int>{}}};
}
