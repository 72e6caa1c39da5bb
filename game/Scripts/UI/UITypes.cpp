/*
 * Enters the HUD and touch-control components in the engine's type registry, each under a string
 * equal to its class name. All the calls go to the one shared registry instance. A new interface
 * component needs its own line here before scene data can refer to it.
 */
#include "Scripts/UI/UITypes.h"

#include "Scripts/UI/AttackButton.h"
#include "Scripts/UI/CrouchButton.h"
#include "Scripts/UI/DeathPanelOptions.h"
#include "Scripts/UI/GameClockText.h"
#include "Scripts/UI/MobileUI.h"
#include "Scripts/UI/QuestControls.h"
#include "Scripts/UI/StayInFrontOfCamera.h"
#include "Scripts/UI/TouchControlsVisibility.h"
#include "Scripts/UI/UIManager.h"
#include "engine/scene/TypeRegistry.h"

void RegisterUITypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<UIManager>("UIManager");
  registry.Register<AttackButton>("AttackButton");
  registry.Register<CrouchButton>("CrouchButton");
  registry.Register<DeathPanelOptions>("DeathPanelOptions");
  registry.Register<GameClockText>("GameClockText");
  registry.Register<MobileUI>("MobileUI");
  registry.Register<QuestControls>("QuestControls");
  registry.Register<StayInFrontOfCamera>("StayInFrontOfCamera");
  registry.Register<TouchControlsVisibility>("TouchControlsVisibility");
}
