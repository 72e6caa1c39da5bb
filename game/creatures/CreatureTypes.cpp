/*
 * Ties each creature component class to the string under which the type registry knows it.
 */
#include "game/creatures/CreatureTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/creatures/BirdAI.h"
#include "game/creatures/CatAI.h"
#include "game/creatures/GoatAI.h"
#include "game/creatures/HealthBar.h"
#include "game/creatures/MouseAI.h"
#include "game/needs/Food.h"  // the mouse's and the bird's drop is checked at load

// Scene files hold these strings, so a class may be renamed but its string must stay as it is.
void RegisterCreatureTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<BirdAI>("BirdAI");
  registry.Register<CatAI>("CatAI");
  registry.Register<GoatAI>("GoatAI");
  registry.Register<HealthBar>("HealthBar");
  registry.Register<MouseAI>("MouseAI");
}
