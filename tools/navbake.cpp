// Makes the navigation meshes shipped with the assets: for each scene of the project, the
// mesh of its static geometry as the game builds it at load, in the form of the game's
// mesh cache (assets/navmesh/<scene>.navmesh), so that a first start loads it instead of
// building it. A scene edited since misses its shipped mesh and builds its own (cached).
//   navbake [ASSETS]           write the meshes that are not current (default: the game's assets)
//   navbake --check [ASSETS]   exit 1 if a scene's shipped mesh is missing or stale
// Run it after changing a scene's static geometry, its navigation settings or the builder.
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "GeneratorCommandLine.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace {

enum class Outcome { Current, Written, Stale, NoMesh, Failed };

// The scene being baked, looked at as soon as it is built: a scene may go on to load
// another (Bootstrap does) before the frame ends.
struct Bake {
  std::string assets;
  std::string scene;
  bool check = false;  // only look, write nothing
  Outcome outcome = Outcome::Failed;
};
Bake* g_bake = nullptr;

void LookAtBuiltScene(const std::string& built) {
  engine::World* world = engine::World::Current();
  if (!g_bake || built != g_bake->scene || !world || g_bake->outcome != Outcome::Failed) return;
  engine::NavMesh& mesh = world->Get<engine::NavMesh>();
  if (mesh.source() == engine::NavMesh::Source::Shipped) {
    g_bake->outcome = Outcome::Current;
  } else if (!mesh.isBuilt()) {
    g_bake->outcome = Outcome::NoMesh;
  } else if (g_bake->check) {
    g_bake->outcome = Outcome::Stale;
  } else {
    // The shipped file as the cache: it misses, so the mesh is built and written there.
    const std::string shipped = engine::ShippedNavMeshPath(g_bake->assets, built);
    std::filesystem::create_directories(std::filesystem::path(shipped).parent_path());
    if (mesh.BuildFromScene(engine::SceneNavMeshSettings(*world), shipped) && std::filesystem::exists(shipped))
      g_bake->outcome = Outcome::Written;
  }
}

// Loads the scene as the game does: headless, with a data folder of its own, so that no
// cache of the player's answers.
Outcome BakeScene(Bake bake) {
  const auto data = std::filesystem::temp_directory_path() / ("towncat-navbake-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  g_bake = &bake;
  {
    engine::RunOptions options;
    options.headless = true;
    options.scene = bake.scene;
    options.assetsDir = bake.assets;
    options.dataDir = data.string();
    engine::Application app(options);
    app.Start();
    app.Frame();  // the scene loads at the end of the first frame, its mesh with it
    app.Shutdown();
  }
  g_bake = nullptr;
  std::filesystem::remove_all(data);
  return bake.outcome;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string defaultAssets = engine::Assets::DefaultRoot();
  int status = 0;
  const auto line = ReadGeneratorCommandLine(argc, argv, "navbake", defaultAssets.c_str(), status);
  if (!line) return status;
  const std::string assets = line->folder.string();
  const bool check = line->check;
  RegisterGameTypes();
  engine::SceneManager::onSceneBuilt.Add(&LookAtBuiltScene);  // after the mesh's own build
  int failures = 0;
  try {
    const engine::Assets folder(assets);
    for (const std::string& scene : engine::ProjectSettings::Load(folder).scenes) {
      const std::string shipped = engine::ShippedNavMeshPath(assets, scene);
      switch (BakeScene({assets, scene, check})) {
        case Outcome::Current:
          std::printf("%s: current\n", shipped.c_str());
          break;
        case Outcome::Written:
          std::printf("%s: written\n", shipped.c_str());
          break;
        case Outcome::NoMesh:
          std::printf("%s: nothing walkable, no mesh to ship\n", scene.c_str());
          break;
        case Outcome::Stale:
          std::fprintf(stderr,
                       "%s: missing or not the mesh of the scene as it is; make it again with build/tools/navbake\n",
                       shipped.c_str());
          ++failures;
          break;
        case Outcome::Failed:
          std::fprintf(stderr, "%s: could not be written\n", shipped.c_str());
          ++failures;
          break;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "navbake: %s\n", e.what());
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
