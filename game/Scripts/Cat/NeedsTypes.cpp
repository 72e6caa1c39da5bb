/*
 * Registers the components of the needs system and the player under the strings that data files
 * use, then the two animation hooks that go with them. Components and hooks live in separate
 * registries, so a new class must go to the one matching its base. RegisterCatTypes covers the
 * cat's other classes and repeats a few of these.
 */
#include "Scripts/Cat/NeedsTypes.h"

#include "Scripts/Cat/ConsumeOnAnimationEnd.h"
#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Cat/SpeedupDayCycle.h"
#include "Scripts/FoodManager.h"
#include "Scripts/Installers/PlayerInstaller.h"
#include "Scripts/Interactables/Bed.h"
#include "Scripts/Interactables/Food.h"
#include "Scripts/Interactables/FoodBowl.h"
#include "Scripts/Interactables/PaidInteractable.h"
#include "Scripts/Interactables/Water.h"
#include "Scripts/Interactables/WaterBowl.h"
#include "Scripts/Player.h"
#include "Scripts/PlayerCamera.h"
#include "Scripts/Utility/RestorePlayerNeeds.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/TypeRegistry.h"

void RegisterNeedsTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  // The same pairing appears in RegisterCatTypes, so a changed string must be changed there too.
  registry.Register<NeedsController>("NeedsController");
  registry.Register<Food>("Food");
  registry.Register<Water>("Water");
  registry.Register<Bed>("Bed");
  registry.Register<PaidInteractable>("PaidInteractable");
  registry.Register<FoodBowl>("FoodBowl");
  registry.Register<WaterBowl>("WaterBowl");
  registry.Register<FoodManager>("FoodManager");
  registry.Register<RestorePlayerNeeds>("RestorePlayerNeeds");
  registry.Register<Player>("Player");
  registry.Register<PlayerCamera>("PlayerCamera");
  registry.Register<PlayerInstaller>("PlayerInstaller");

  // Without this hook the end of an eat, drink or sleep animation would not reach
  // NeedsController::Consume.
  engine::StateHookRegistry::Register<ConsumeOnAnimationEnd>("ConsumeOnAnimationEnd");
  engine::StateHookRegistry::Register<SpeedupDayCycle>("SpeedupDayCycle");
}
