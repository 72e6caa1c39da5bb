/*
 * Ties the car component classes, bumper included, to the names the shared type registry knows
 * them by. Each string repeats its class name; changing one would break lookups by the old name.
 */
#include "TrafficSystem/Cars/CarsTypes.h"

#include "Scripts/CarBumper.h"
#include "TrafficSystem/Cars/CarLights.h"
#include "TrafficSystem/Cars/CarNavigator.h"
#include "TrafficSystem/Cars/CarSounds.h"
#include "TrafficSystem/Cars/CarSpawner.h"
#include "TrafficSystem/Cars/TrafficAI.h"
#include "engine/scene/TypeRegistry.h"

void RegisterCarsTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<TrafficAI>("TrafficAI");
  registry.Register<CarNavigator>("CarNavigator");
  registry.Register<CarSpawner>("CarSpawner");
  registry.Register<CarLights>("CarLights");
  registry.Register<CarBumper>("CarBumper");
  registry.Register<CarSounds>("CarSounds");
}
