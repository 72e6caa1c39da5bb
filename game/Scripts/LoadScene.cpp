/*
 * Asks the current scene manager to load the configured scene when tapped.
 */
#include "Scripts/LoadScene.h"

#include "engine/scene/SceneManager.h"

void LoadScene::OnTap() { engine::SceneManager::Current()->LoadScene(scene); }
