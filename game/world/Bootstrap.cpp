#include "game/world/Bootstrap.h"

#include "game/save/UserDataService.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"

void Bootstrap::InjectDependencies(engine::Container& container) { Construct(container.Resolve<UserDataService>()); }

void Bootstrap::Start() {
  // The callback runs inside Initialize, so the load is requested once the record is in memory.
  _userData->Initialize([this] {
    engine::SceneManager& scenes = *engine::SceneManager::Current();
    // A run asked to start elsewhere (--scene) still loads the progress here first.
    scenes.LoadScene(scenes.startScene().empty() ? _sceneToLoad.str() : scenes.startScene());
  });
}
