/*
 * Ties each skin component class to a string in the shared TypeRegistry.
 */
#include "game/skins/SkinTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/skins/CatSkinController.h"
#include "game/skins/PlayerSkinController.h"
#include "game/skins/SkinSelectionManager.h"
#include "game/skins/SkinSelectionManagerInstaller.h"
#include "game/skins/SkinSelectionUIManager.h"

void RegisterSkinTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  // The strings belong to the scene files: changing one here means changing those scenes too,
  // while a C++ class can be renamed freely as long as its string stays.
  registry.Register<SkinSelectionManagerInstaller>("SkinSelectionManagerInstaller");
  registry.Register<SkinSelectionManager>("SkinSelectionManager");
  registry.Register<CatSkinController>("CatSkinController");
  registry.Register<SkinSelectionUIManager>("SkinSelectionUIManager");
  registry.Register<PlayerSkinController>("PlayerSkinController");
}
