#include "game/hud/DeathPanelOptions.h"

#include "engine/scene/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/player/Player.h"

void DeathPanelOptions::DeclareDependencies(engine::DependencyList& d) { d.Optional(&DeathPanelOptions::player_); }

void DeathPanelOptions::Update() {
  const bool ready = AdsManager::instance && AdsManager::instance->IsRewardedReady();
  if (adRevive && adRevive->activeSelf() != ready) adRevive->SetActive(ready);
}

void DeathPanelOptions::StartAgain() {
  // The player object saves the filled needs as the scene closes, so the new cat starts full.
  if (player_) player_->FillNeeds();
  if (auto* scenes = engine::SceneManager::Current()) scenes->LoadScene(scenes->activeSceneName());
}
