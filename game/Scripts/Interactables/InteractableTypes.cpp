/*
 * Ties each component class to a text name in the engine's shared type registry. Scene files hold
 * these strings, so a class may be renamed freely, but changing a string breaks the scenes that
 * use it.
 */
#include "Scripts/Interactables/InteractableTypes.h"

#include "Scripts/Interactables/Bed.h"
#include "Scripts/Interactables/Coin.h"
#include "Scripts/Interactables/Food.h"
#include "Scripts/Interactables/FoodBowl.h"
#include "Scripts/Interactables/PaidInteractable.h"
#include "Scripts/Interactables/Water.h"
#include "Scripts/Interactables/WaterBowl.h"
#include "engine/scene/TypeRegistry.h"

void RegisterInteractableTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Food>("Food");
  registry.Register<Water>("Water");
  registry.Register<Bed>("Bed");
  // The base is registered too, so a scene can place an object that only shows a price.
  registry.Register<PaidInteractable>("PaidInteractable");
  registry.Register<FoodBowl>("FoodBowl");
  registry.Register<WaterBowl>("WaterBowl");
  registry.Register<Coin>("Coin");
}
