/*
 * Adds the quests, and the area component that marks a place to reach, to the shared type
 * registry. The keys are plain strings equal to the class names, and a new quest class needs its
 * own line here before data can name it.
 */
#include "Scripts/Quests/QuestTypes.h"

#include "Scripts/Bird/BirdAI.h"
#include "Scripts/Mouse/MouseAI.h"
#include "Scripts/Quests/BirdQuest.h"
#include "Scripts/Quests/CarRoofQuest.h"
#include "Scripts/Quests/CatFightQuest.h"
#include "Scripts/Quests/DestinationArea.h"
#include "Scripts/Quests/DestinationQuest.h"
#include "Scripts/Quests/DrinkQuest.h"
#include "Scripts/Quests/EatQuest.h"
#include "Scripts/Quests/GoatQuest.h"
#include "Scripts/Quests/MouseQuest.h"
#include "Scripts/Quests/SleepQuest.h"
#include "Scripts/Quests/StealFoodQuest.h"
#include "engine/scene/TypeRegistry.h"

void RegisterQuestTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<DestinationArea>("DestinationArea");
  registry.Register<DestinationQuest>("DestinationQuest");
  registry.Register<CarRoofQuest>("CarRoofQuest");
  registry.Register<StealFoodQuest>("StealFoodQuest");
  // Eating, drinking and sleeping share the base NeedQuest, which gets no entry of its own; each
  // of the three supplies the event and the text that set it apart.
  registry.Register<EatQuest>("EatQuest");
  registry.Register<DrinkQuest>("DrinkQuest");
  registry.Register<SleepQuest>("SleepQuest");
  registry.Register<MouseQuest>("MouseQuest");
  registry.Register<BirdQuest>("BirdQuest");
  registry.Register<CatFightQuest>("CatFightQuest");
  registry.Register<GoatQuest>("GoatQuest");
}
