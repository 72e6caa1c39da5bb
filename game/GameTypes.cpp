#include "GameTypes.h"

#include "Scripts/Ambience/AmbienceTypes.h"
#include "Scripts/Bird/BirdTypes.h"
#include "Scripts/Cat/CatTypes.h"
#include "Scripts/DayNightTypes.h"
#include "Scripts/EconomyTypes.h"
#include "Scripts/Goat/GoatTypes.h"
#include "Scripts/Input/GameControlsHelp.h"
#include "Scripts/Input/GameKeyBindings.h"
#include "Scripts/Installers/InstallerTypes.h"
#include "Scripts/Interactables/InteractableTypes.h"
#include "Scripts/Mouse/MouseTypes.h"
#include "Scripts/Quests/QuestTypes.h"
#include "Scripts/ScriptsTypes.h"
#include "Scripts/Services/ServicesTypes.h"
#include "Scripts/SkinTypes.h"
#include "Scripts/Tutorial/TutorialTypes.h"
#include "Scripts/UI/UITypes.h"
#include "Scripts/Utility/UtilityTypes.h"
#include "TrafficSystem/Cars/CarsTypes.h"
#include "TrafficSystem/Pedestrians/PedestriansTypes.h"
#include "TrafficSystem/TrafficSystemTypes.h"
#include "engine/EngineTypes.h"

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  engine::KeyBindings::SetGameTable(GameKeyBindings());
  engine::ControlsHelp::SetGameHelp(GameControlsHelp());
  RegisterScriptsTypes();
  RegisterCatTypes();
  RegisterInteractableTypes();
  RegisterInstallerTypes();
  RegisterUtilityTypes();
  RegisterUITypes();
  RegisterEconomyTypes();
  RegisterDayNightTypes();
  RegisterAmbienceTypes();
  RegisterQuestTypes();
  RegisterSkinTypes();
  RegisterServicesTypes();
  RegisterMouseTypes();
  RegisterBirdTypes();
  RegisterTrafficSystemTypes();
  RegisterPedestriansTypes();
  RegisterCarsTypes();
  RegisterGoatTypes();
  RegisterTutorialTypes();
}
