#include "game/save/SaveTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/save/AutoSave.h"
#include "game/save/ServicesInstaller.h"

void RegisterSaveTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<ServicesInstaller>("ServicesInstaller");
  registry.Register<AutoSave>("AutoSave");
}
