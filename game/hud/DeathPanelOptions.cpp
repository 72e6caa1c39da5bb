#include "game/hud/DeathPanelOptions.h"

#include "game/ads/AdsManager.h"
#include "game/cat/Player.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"

void DeathPanelOptions::Construct(Player* player) { player_ = player; }

void DeathPanelOptions::InjectDependencies(engine::Container& container) { Construct(container.TryResolve<Player>()); }

void DeathPanelOptions::Update() {
  const bool ready = AdsManager::instance && AdsManager::instance->IsRewardedReady();
  if (adRevive && adRevive->activeSelf() != ready) adRevive->SetActive(ready);
}

void DeathPanelOptions::StartAgain() {
  // The player object saves the filled needs as the scene closes, so the new cat starts full.
  if (player_) player_->FillNeeds();
  if (auto* scenes = engine::SceneManager::Current()) scenes->LoadScene(scenes->activeSceneName());
}
