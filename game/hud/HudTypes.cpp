/*
 * Adds the interface's ten components to the engine's shared type registry, each under its own
 * class name.
 */
#include "game/hud/HudTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/hud/AttackButton.h"
#include "game/hud/CrouchButton.h"
#include "game/hud/DeathPanelOptions.h"
#include "game/hud/GameClockText.h"
#include "game/hud/MobileUI.h"
#include "game/hud/QuestControls.h"
#include "game/hud/StayInFrontOfCamera.h"
#include "game/hud/SwitchButton.h"
#include "game/hud/TouchControlsVisibility.h"
#include "game/hud/UIManager.h"

void RegisterHudTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  // Scene files find a type by its string here, so a class that is renamed must keep the old
  // string, or the scenes that use it have to change with it.
  registry.Register<UIManager>("UIManager");
  registry.Register<AttackButton>("AttackButton");
  registry.Register<CrouchButton>("CrouchButton");
  registry.Register<DeathPanelOptions>("DeathPanelOptions");
  registry.Register<GameClockText>("GameClockText");
  registry.Register<MobileUI>("MobileUI");
  registry.Register<QuestControls>("QuestControls");
  registry.Register<StayInFrontOfCamera>("StayInFrontOfCamera");
  registry.Register<TouchControlsVisibility>("TouchControlsVisibility");
  registry.Register<SwitchButton>("SwitchButton");
}
