/*
 * Ties the names found in scene and animation data to C++ types, using two registries: one for
 * components, one for state hooks. The strings are the keys, so renaming a class must leave them
 * unchanged.
 */
#include "game/cat/CatTypes.h"

#include "engine/animation/StateHook.h"
#include "engine/scene/TypeRegistry.h"
#include "game/cat/CatController.h"
#include "game/cat/CatEmotes.h"
#include "game/cat/CatStateHooks.h"
#include "game/cat/CatUserInput.h"
#include "game/cat/FallRecovery.h"

void RegisterCatTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<CatController>("CatController");
  registry.Register<CatUserInput>("CatUserInput");
  registry.Register<CatEmotes>("CatEmotes");
  registry.Register<FallRecovery>("FallRecovery");

  using engine::StateHookRegistry;
  StateHookRegistry::Register<CatJump>("CatJump");
  StateHookRegistry::Register<EnterAttackState>("EnterAttackState");
  StateHookRegistry::Register<ExitAttackState>("ExitAttackState");
  StateHookRegistry::Register<DisableUserInput>("DisableUserInput");
  StateHookRegistry::Register<EnableUserInput>("EnableUserInput");
  StateHookRegistry::Register<Die>("Die");
  // One class serves both names because it overrides no callback, so neither entering nor leaving
  // does anything.
  StateHookRegistry::Register<RootMotionMarker>("DisableRootMotion");
  StateHookRegistry::Register<RootMotionMarker>("EnableRootMotion");
}
