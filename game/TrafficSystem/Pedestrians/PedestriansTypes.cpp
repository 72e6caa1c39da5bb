/*
 * Makes the four pedestrian components known to the engine's type registry, each under a string
 * equal to its class name. The registry is a shared instance, reached through
 * TypeRegistry::Instance.
 */
#include "TrafficSystem/Pedestrians/PedestriansTypes.h"

#include "TrafficSystem/Pedestrians/PedestrianController.h"
#include "TrafficSystem/Pedestrians/PedestrianDestroyer.h"
#include "TrafficSystem/Pedestrians/PedestrianNavigator.h"
#include "TrafficSystem/Pedestrians/PedestrianSpawner.h"
#include "engine/scene/TypeRegistry.h"

void RegisterPedestriansTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<PedestrianController>("PedestrianController");
  registry.Register<PedestrianNavigator>("PedestrianNavigator");
  registry.Register<PedestrianSpawner>("PedestrianSpawner");
  registry.Register<PedestrianDestroyer>("PedestrianDestroyer");
}
