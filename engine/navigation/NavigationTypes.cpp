/*
 * Ties navigation to scene building. Registration makes the component types known by name and adds
 * a listener to the scene manager's event; for each scene built, that listener reads the settings
 * from the current world and hands its NavMesh two file paths, either of which may be empty.
 */
#include "engine/navigation/NavigationTypes.h"

#include <cctype>
#include <string>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshAreaVolume.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

// Scene names come from the build list; one with other characters gets no cache file.
std::string CachePathOf(const std::string& scene) {
  if (scene.empty()) return {};
  for (char c : scene)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return {};
  return DataFolder::CachePath() + "/navmesh-" + scene + ".cache";
}

void BuildNavMeshOfNewScene(const std::string& scene) {
  World* world = World::Current();
  if (!world) return;
  const Assets* assets = Assets::Current();
  // The name check in CachePathOf guards this path too, since ShippedNavMeshPath joins its
  // arguments unchecked: a scene called "a/b" gets neither file.
  const std::string shipped = assets && !CachePathOf(scene).empty() ? ShippedNavMeshPath(assets->root(), scene) : "";
  world->Get<NavMesh>().BuildFromScene(SceneNavMeshSettings(*world), CachePathOf(scene), shipped);
}

}  // namespace

std::string ShippedNavMeshPath(const std::string& assetsRoot, const std::string& scene) {
  return assetsRoot + "/navmesh/" + scene + ".navmesh";
}

NavMeshBuildSettings SceneNavMeshSettings(const World& world) {
  const NavMeshSettings* own = world.FindObjectOfType<NavMeshSettings>();
  return own ? own->settings() : NavMeshBuildSettings{};
}

void RegisterNavigationTypes() {
  TypeRegistry::Instance().Register<NavMeshAgent>("NavMeshAgent");
  TypeRegistry::Instance().Register<NavMeshSettings>("NavMeshSettings");
  TypeRegistry::Instance().Register<NavMeshAreaVolume>("NavMeshAreaVolume");
  // A function's static is initialised once, so calling this again adds no second listener, which
  // would build the mesh twice per scene.
  [[maybe_unused]] static const bool hooked = [] {
    SceneManager::onSceneBuilt.Add(&BuildNavMeshOfNewScene);
    return true;
  }();
}

}  // namespace engine
