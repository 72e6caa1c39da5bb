/*
 * Adds the skin shop and the worn skin to sections gathered earlier. The shop part depends on a
 * SkinSelectionManager in the world, the skin part on the player section having been written
 * before.
 */
#include "ShopReport.h"

#include "engine/core/World.h"
#include "game/skins/CatSkinController.h"
#include "game/skins/PlayerSkinController.h"
#include "game/skins/SkinSelectionManager.h"
#include "game/skins/SkinSelectionUIManager.h"

namespace {

nlohmann::json ShopJson(const SkinSelectionManager& shop, const SkinSelectionUIManager* ui) {
  nlohmann::json unlocked = nlohmann::json::array();
  for (const auto& skin : shop.skins)
    if (skin && skin->isUnlocked) unlocked.push_back(skin->gameObject().name);
  const CatSkinController* stage = shop.currentController.get();
  // The panel flag is false when there is no UI manager or no panel.
  return {{"money", shop.MoneyAmount()},
          {"currentSkinIndex", shop.currentSkinIndex},
          {"stage", stage ? nlohmann::json(stage->gameObject().name) : nlohmann::json()},
          {"unlocked", unlocked},
          {"notEnoughPanel", ui && ui->notEnoughPanel && ui->notEnoughPanel->activeSelf()}};
}

}  // namespace

void AddShopSections(engine::World& world, nlohmann::json& live) {
  if (const auto* shop = world.FindObjectOfType<SkinSelectionManager>())
    live["shop"] = ShopJson(*shop, world.FindObjectOfType<SkinSelectionUIManager>());
  // Indexing a missing key would create it, so this prevents a player section holding nothing but
  // a skin.
  if (!live.contains("player")) return;
  if (const engine::GameObject* player = world.FindWithTag("Player"))
    if (const auto* skins = player->GetComponent<PlayerSkinController>()) live["player"]["skin"] = skins->wornSkin();
}
