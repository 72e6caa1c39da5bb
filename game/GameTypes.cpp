#include "GameTypes.h"

#include "Scripts/Bootstrap.h"
#include "Scripts/Cat/CatTypes.h"
#include "Scripts/Cat/NeedsTypes.h"
#include "Scripts/DayNightTypes.h"
#include "Scripts/EconomyTypes.h"
#include "Scripts/Installers/ServicesInstaller.h"
#include "Scripts/LoadScene.h"
#include "Scripts/Quests/QuestTypes.h"
#include "Scripts/Utility/ReloadScene.h"
#include "engine/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Bootstrap>("Bootstrap");
  registry.Register<LoadScene>("LoadScene");
  registry.Register<ReloadScene>("ReloadScene");
  registry.Register<ServicesInstaller>("ServicesInstaller");
  RegisterCatTypes();
  RegisterNeedsTypes();
  RegisterEconomyTypes();
  RegisterDayNightTypes();
  RegisterQuestTypes();
}
