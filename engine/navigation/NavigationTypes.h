#pragma once
#include <string>

#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class World;

// Registers NavMeshAgent, NavMeshSettings and NavMeshAreaVolume by name and, once per program, hooks the scene
// flow so that the current world's navigation mesh is rebuilt from its static colliders
// whenever a scene has been built (SceneManager::onSceneBuilt, before the scene's objects wake).
// The mesh comes from the file shipped with the assets when it is for the scene as built
// (tools/navbake makes them), else from the cache in the data folder, else it is built.
void RegisterNavigationTypes();

// "navmesh/<scene>.navmesh" in the asset folder: the scene's mesh as shipped.
std::string ShippedNavMeshPath(const std::string& assetsRoot, const std::string& scene);
// The build settings of the world's NavMeshSettings, or the defaults.
NavMeshBuildSettings SceneNavMeshSettings(const World& world);

}  // namespace engine
