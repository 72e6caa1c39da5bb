/*
 * Enters four components in the engine's shared type registry under plain strings, so renaming a
 * class does not change the name it is registered by.
 */
#include "Scripts/SkinTypes.h"

#include "Scripts/CatSkinController.h"
#include "Scripts/PlayerSkinController.h"
#include "Scripts/SkinSelectionManager.h"
#include "Scripts/SkinSelectionUIManager.h"
#include "engine/scene/TypeRegistry.h"

void RegisterSkinTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<SkinSelectionManager>("SkinSelectionManager");
  registry.Register<CatSkinController>("CatSkinController");
  registry.Register<SkinSelectionUIManager>("SkinSelectionUIManager");
  registry.Register<PlayerSkinController>("PlayerSkinController");
}
