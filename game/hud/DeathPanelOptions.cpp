#include "game/hud/DeathPanelOptions.h"

#include "game/ads/AdsManager.h"
#include "game/needs/RestorePlayerNeeds.h"
#include "engine/scene/SceneManager.h"

void DeathPanelOptions::Update() {
  const bool ready = AdsManager::instance && AdsManager::instance->IsRewardedReady();
  if (adRevive && adRevive->activeSelf() != ready) adRevive->SetActive(ready);
}

void DeathPanelOptions::StartAgain() {
  // The player object saves the filled needs as the scene closes, so the new cat starts full.
  RestorePlayerNeeds::FillPlayerNeeds();
  if (auto* scenes = engine::SceneManager::Current()) scenes->LoadScene(scenes->activeSceneName());
}
