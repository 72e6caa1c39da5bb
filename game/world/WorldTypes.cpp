/*
 * Enters seven world components in the shared type registry, each under its class name as a
 * string. Scene data refers to a component by that string, so changing one here means changing the
 * scenes that use it.
 */
#include "game/world/WorldTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/world/Bobbing.h"
#include "game/world/Bootstrap.h"
#include "game/world/DayNightManager.h"
#include "game/world/LightingPreset.h"
#include "game/world/LoadScene.h"
#include "game/world/ReloadScene.h"
#include "game/world/TownLights.h"

void RegisterWorldTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<DayNightManager>("DayNightManager");
  registry.Register<LightingPreset>("LightingPreset");
  registry.Register<TownLights>("TownLights");
  registry.Register<Bootstrap>("Bootstrap");
  registry.Register<LoadScene>("LoadScene");
  registry.Register<Bobbing>("Bobbing");
  registry.Register<ReloadScene>("ReloadScene");
}
