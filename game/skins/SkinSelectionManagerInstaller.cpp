/*
 * Finds the shop while bindings are installed and gives the container that existing object instead
 * of a new one; a scene without a shop stops here with an error.
 */
#include "game/skins/SkinSelectionManagerInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneDataError.h"
#include "game/skins/SkinSelectionManager.h"

void SkinSelectionManagerInstaller::InstallBindings(engine::Container& container) {
  auto* shop = gameObject().world()->FindObjectOfType<SkinSelectionManager>(true);
  if (!shop)
    throw engine::ObjectDataError(gameObject(), "SkinSelectionManagerInstaller: the scene has no SkinSelectionManager");
  container.BindInstance<SkinSelectionManager>(*shop);
}
