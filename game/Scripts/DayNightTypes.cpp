/*
 * Enters the three day-night components, TownLights among them, in the engine's type registry
 * under their own class names.
 */
#include "Scripts/DayNightTypes.h"

#include "Scripts/DayNightManager.h"
#include "Scripts/LightingPreset.h"
#include "Scripts/TownLights.h"
#include "engine/scene/TypeRegistry.h"

void RegisterDayNightTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<DayNightManager>("DayNightManager");
  registry.Register<LightingPreset>("LightingPreset");
  registry.Register<TownLights>("TownLights");
}
