/*
 * Ties the helper components to the names that scene data uses, through the shared type registry;
 * each string equals the name of its class.
 */
#include "Scripts/Utility/UtilityTypes.h"

#include "Scripts/Utility/Bobbing.h"
#include "Scripts/Utility/ReloadScene.h"
#include "Scripts/Utility/RestorePlayerNeeds.h"
#include "Scripts/Utility/SwitchButton.h"
#include "engine/scene/TypeRegistry.h"

void RegisterUtilityTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Bobbing>("Bobbing");
  registry.Register<ReloadScene>("ReloadScene");
  registry.Register<RestorePlayerNeeds>("RestorePlayerNeeds");
  registry.Register<SwitchButton>("SwitchButton");
}
