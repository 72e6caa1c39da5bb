#include "engine/navigation/NavigationTypes.h"

#include <string>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

void BuildNavMeshOfNewScene(const std::string&) {
  World* world = World::Current();
  if (!world) return;
  const NavMeshSettings* own = world->FindObjectOfType<NavMeshSettings>();
  world->Get<NavMesh>().BuildFromScene(own ? own->settings() : NavMeshBuildSettings{});
}

}  // namespace

void RegisterNavigationTypes() {
  TypeRegistry::Instance().Register<NavMeshAgent>("NavMeshAgent");
  TypeRegistry::Instance().Register<NavMeshSettings>("NavMeshSettings");
  [[maybe_unused]] static const bool hooked = [] {
    SceneManager::onSceneBuilt.Add(&BuildNavMeshOfNewScene);
    return true;
  }();
}

}  // namespace engine
