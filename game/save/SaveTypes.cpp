/*
 * Makes the AutoSave component known to the type registry.
 */
#include "game/save/SaveTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/save/AutoSave.h"

void RegisterSaveTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<AutoSave>("AutoSave");
}
