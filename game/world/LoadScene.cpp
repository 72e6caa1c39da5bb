/*
 * Asks the current scene manager for the configured scene, on a tap or when a collider tagged
 * Player enters.
 */
#include "game/world/LoadScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"

void LoadScene::OnTap() { engine::SceneManager::Current()->LoadScene(scene.str()); }

void LoadScene::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) engine::SceneManager::Current()->LoadScene(scene.str());
}
