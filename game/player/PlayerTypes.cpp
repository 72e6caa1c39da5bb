/*
 * Ties the classes of the player's side to string names in two registries, so that data can refer
 * to them by name.
 */
#include "game/player/PlayerTypes.h"

#include "engine/animation/StateHook.h"
#include "engine/scene/TypeRegistry.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerInstaller.h"
#include "game/player/PlayerStateHooks.h"

void RegisterPlayerTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<PlayerInstaller>("PlayerInstaller");
  registry.Register<Player>("Player");
  registry.Register<PlayerCamera>("PlayerCamera");

  using engine::StateHookRegistry;
  // Animation controllers find their hooks by these strings, so renaming one breaks the
  // controllers that use it.
  StateHookRegistry::Register<ConsumeOnAnimationEnd>("ConsumeOnAnimationEnd");
  StateHookRegistry::Register<SpeedupDayCycle>("SpeedupDayCycle");
}
