/*
 * Fills the shared type registry with eight component classes, each under a string equal to its
 * class name; a class renamed in code must keep its old string here, or scene files that use it no
 * longer match.
 */
#include "game/needs/NeedsTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/needs/Bed.h"
#include "game/needs/Food.h"
#include "game/needs/FoodBowl.h"
#include "game/needs/FoodManager.h"
#include "game/needs/NeedsController.h"
#include "game/needs/PaidInteractable.h"
#include "game/needs/Water.h"
#include "game/needs/WaterBowl.h"

void RegisterNeedsTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<NeedsController>("NeedsController");
  registry.Register<Food>("Food");
  registry.Register<Water>("Water");
  registry.Register<Bed>("Bed");
  // The base is registered too, so a scene can place a bare one, which announces its price.
  registry.Register<PaidInteractable>("PaidInteractable");
  registry.Register<FoodBowl>("FoodBowl");
  registry.Register<WaterBowl>("WaterBowl");
  registry.Register<FoodManager>("FoodManager");
}
