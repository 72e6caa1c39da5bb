/*
 * Enters the car, pedestrian and waypoint components in the shared TypeRegistry, so that scene
 * data can refer to them by name.
 */
#include "game/traffic/TrafficTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/traffic/CarBumper.h"
#include "game/traffic/Waypoint.h"
#include "game/traffic/cars/CarLights.h"
#include "game/traffic/cars/CarNavigator.h"
#include "game/traffic/cars/CarSounds.h"
#include "game/traffic/cars/CarSpawner.h"
#include "game/traffic/cars/TrafficAI.h"
#include "game/traffic/pedestrians/PedestrianController.h"
#include "game/traffic/pedestrians/PedestrianDestroyer.h"
#include "game/traffic/pedestrians/PedestrianNavigator.h"
#include "game/traffic/pedestrians/PedestrianSpawner.h"

void RegisterTrafficTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  // Each string must match the scene files' spelling exactly. It is given apart from the type, so
  // renaming a class leaves the scene name as it was. A new traffic component needs its own
  // registration before a scene can name it.
  registry.Register<TrafficAI>("TrafficAI");
  registry.Register<CarNavigator>("CarNavigator");
  registry.Register<CarSpawner>("CarSpawner");
  registry.Register<CarLights>("CarLights");
  registry.Register<CarBumper>("CarBumper");
  registry.Register<CarSounds>("CarSounds");
  registry.Register<PedestrianController>("PedestrianController");
  registry.Register<PedestrianNavigator>("PedestrianNavigator");
  registry.Register<PedestrianSpawner>("PedestrianSpawner");
  registry.Register<PedestrianDestroyer>("PedestrianDestroyer");
  registry.Register<Waypoint>("Waypoint");
}
