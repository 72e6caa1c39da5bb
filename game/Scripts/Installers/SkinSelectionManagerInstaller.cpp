/*
 * Checks the shop before it can be resolved from the container: a missing manager, an unset entry
 * in its skin list or an empty list stops the installation with an error that names the object, so
 * the binding is made only when every skin is set.
 */
#include "Scripts/Installers/SkinSelectionManagerInstaller.h"

#include "Scripts/SkinSelectionManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneDataError.h"

void SkinSelectionManagerInstaller::InstallBindings(engine::Container& container) {
  auto* shop = gameObject().world()->FindObjectOfType<SkinSelectionManager>(true);
  if (!shop)
    throw engine::SceneDataError("object '" + gameObject().Path() +
                                 "': SkinSelectionManagerInstaller: the scene has no SkinSelectionManager");
  // An empty list passes this loop untouched, so it has its own test below.
  for (const auto& skin : shop->skins)
    if (!skin) throw engine::SceneDataError("object '" + shop->gameObject().Path() +
                                            "': field 'SkinSelectionManager.skins': an empty entry");
  if (shop->skins.empty())
    throw engine::SceneDataError("object '" + shop->gameObject().Path() + "': field 'SkinSelectionManager.skins': no skins");
  container.BindInstance<SkinSelectionManager>(*shop);
}
