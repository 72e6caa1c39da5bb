#include "engine/navigation/NavigationTypes.h"

#include <string>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

void BuildNavMeshOfNewScene(const std::string&) {
  if (World* world = World::Current()) world->Get<NavMesh>().BuildFromScene();
}

}  // namespace

void RegisterNavigationTypes() {
  TypeRegistry::Instance().Register<NavMeshAgent>("NavMeshAgent");
  [[maybe_unused]] static const bool hooked = [] {
    SceneManager::onSceneBuilt.Add(&BuildNavMeshOfNewScene);
    return true;
  }();
}

}  // namespace engine
