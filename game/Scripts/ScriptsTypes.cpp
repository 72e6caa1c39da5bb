/*
 * Adds the general game components to the shared type registry, each under its class name. The
 * order of the calls carries no meaning between these entries, as each one stands alone.
 */
#include "Scripts/ScriptsTypes.h"

#include "Scripts/Bootstrap.h"
#include "Scripts/DamagableTarget.h"
#include "Scripts/FoodManager.h"
#include "Scripts/Interactables/Food.h"
#include "Scripts/LoadScene.h"
#include "Scripts/Player.h"
#include "Scripts/PlayerCamera.h"
#include "Scripts/QuestManager.h"
#include "Scripts/QuestNavigator.h"
#include "Scripts/Target.h"
#include "Scripts/TutorialActionHint.h"
#include "engine/scene/TypeRegistry.h"

void RegisterScriptsTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Bootstrap>("Bootstrap");
  registry.Register<LoadScene>("LoadScene");
  // The two bases are registered next to classes built on them, so a plain one can be placed too;
  // a bare DamagableTarget takes hits without effect.
  registry.Register<Target>("Target");
  registry.Register<DamagableTarget>("DamagableTarget");
  registry.Register<FoodManager>("FoodManager");
  registry.Register<Player>("Player");
  registry.Register<PlayerCamera>("PlayerCamera");
  registry.Register<QuestManager>("QuestManager");
  registry.Register<QuestNavigator>("QuestNavigator");
  registry.Register<TutorialActionHint>("TutorialActionHint");
}
