/*
 * Loads the active scene again, found by its build index.
 */
#include "game/world/ReloadScene.h"

#include "engine/scene/SceneManager.h"

void ReloadScene::ReloadCurrentScene() {
  auto& scenes = *engine::SceneManager::Current();
  scenes.LoadScene(scenes.activeSceneBuildIndex());
}
