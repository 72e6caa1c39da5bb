/*
 * Reads the saved skin index once, in Start, replaces it with 0 when it does not fit the list, and
 * puts that material on the renderer.
 */
#include "game/skins/PlayerSkinController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/save/UserDataService.h"

void PlayerSkinController::DeclareDependencies(engine::DependencyList& d) { d(&PlayerSkinController::userData_); }

void PlayerSkinController::Start() {
  const std::int32_t saved = userData_->record.CurrentSkin;
  wornSkin_ = saved >= 0 && static_cast<std::size_t>(saved) < skins.size() ? saved : 0;
  if (wornSkin_ != saved)
    engine::Log::Warning("player skins '" + gameObject().Path() + "': saved skin " + std::to_string(saved) +
                         " is not one of the " + std::to_string(skins.size()) + " skins; wearing skin 0");
  // An empty skins list has no index 0 either, so at() throws here.
  playerRenderer->SetMaterial(skins.at(static_cast<std::size_t>(wornSkin_)));
}
