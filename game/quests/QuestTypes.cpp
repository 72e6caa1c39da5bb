/*
 * Enters the quest classes in the one shared type registry, so that a scene can create them from a
 * string. The include list is long because each Register call is a template that needs its class's
 * full definition. It only fills the registry and creates no quest itself.
 */
#include "game/quests/QuestTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/creatures/BirdAI.h"  // the quests' creature templates are checked at load
#include "game/creatures/MouseAI.h"
#include "game/quests/BirdQuest.h"
#include "game/quests/CarRoofQuest.h"
#include "game/quests/CatFightQuest.h"
#include "game/quests/DestinationArea.h"
#include "game/quests/DestinationQuest.h"
#include "game/quests/DrinkQuest.h"
#include "game/quests/EatQuest.h"
#include "game/quests/GoatQuest.h"
#include "game/quests/MouseQuest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestNavigator.h"
#include "game/quests/SleepQuest.h"
#include "game/quests/StealFoodQuest.h"

// Has to run before a scene that uses these components is loaded. A new quest class needs its
// header above and a line here.
void RegisterQuestTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  // The string is the key scenes use, so a class can be renamed in C++ while its string must stay.
  registry.Register<DestinationArea>("DestinationArea");
  registry.Register<DestinationQuest>("DestinationQuest");
  registry.Register<CarRoofQuest>("CarRoofQuest");
  registry.Register<StealFoodQuest>("StealFoodQuest");
  registry.Register<EatQuest>("EatQuest");
  registry.Register<DrinkQuest>("DrinkQuest");
  registry.Register<SleepQuest>("SleepQuest");
  registry.Register<MouseQuest>("MouseQuest");
  registry.Register<BirdQuest>("BirdQuest");
  registry.Register<CatFightQuest>("CatFightQuest");
  registry.Register<GoatQuest>("GoatQuest");
  registry.Register<QuestManager>("QuestManager");
  registry.Register<QuestNavigator>("QuestNavigator");
}
