#include "Scripts/Bootstrap.h"

#include "Scripts/Services/UserDataService.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"

void Bootstrap::InjectDependencies(engine::Container& container) { Construct(container.Resolve<UserDataService>()); }

void Bootstrap::Start() {
  // The callback runs inside Initialize, so the load is requested once the record is in memory.
  _userData->Initialize([this] { engine::SceneManager::Current()->LoadScene(_sceneToLoad); });
}
