#pragma once

namespace engine {

// Registers NavMeshAgent and NavMeshSettings by name and, once per program, hooks the scene
// flow so that the current world's navigation mesh is rebuilt from its static colliders
// whenever a scene has been built (SceneManager::onSceneBuilt, before the scene's objects wake).
void RegisterNavigationTypes();

}  // namespace engine
