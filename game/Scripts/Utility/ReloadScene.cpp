/*
 * Loads the active scene again by passing its own build index.
 */
#include "Scripts/Utility/ReloadScene.h"

#include "engine/scene/SceneManager.h"

void ReloadScene::ReloadCurrentScene() {
  auto& scenes = *engine::SceneManager::Current();
  scenes.LoadScene(scenes.activeSceneBuildIndex());
}
