#include "game/world/Bootstrap.h"

#include "engine/scene/SceneManager.h"
#include "game/save/UserDataService.h"

void Bootstrap::DeclareDependencies(engine::DependencyList& d) { d(&Bootstrap::userData_); }

void Bootstrap::Start() {
  // The callback runs inside Initialize, so the load is requested once the record is in memory.
  userData_->Initialize([this] {
    engine::SceneManager& scenes = *engine::SceneManager::Current();
    // A run asked to start elsewhere (--scene) still loads the progress here first.
    scenes.LoadScene(scenes.startScene().empty() ? sceneToLoad.str() : scenes.startScene());
  });
}
