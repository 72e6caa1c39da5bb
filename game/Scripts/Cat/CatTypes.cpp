/*
 * Fills two separate registries for the cat. Components that sit on objects go into the engine's
 * type registry, while the classes that react to animation states go into StateHookRegistry. Both
 * are keyed by plain strings, so renaming a class does not rename its key, and changing a key
 * breaks the data that still uses the old one.
 */
#include "Scripts/Cat/CatTypes.h"

#include "Scripts/Cat/CatAI.h"
#include "Scripts/Cat/CatController.h"
#include "Scripts/Cat/CatEmotes.h"
#include "Scripts/Cat/CatJump.h"
#include "Scripts/Cat/CatUserInput.h"
#include "Scripts/Cat/ConsumeOnAnimationEnd.h"
#include "Scripts/Cat/Die.h"
#include "Scripts/Cat/DisableRootMotion.h"
#include "Scripts/Cat/DisableUserInput.h"
#include "Scripts/Cat/EnableRootMotion.h"
#include "Scripts/Cat/EnableUserInput.h"
#include "Scripts/Cat/EnterAttackState.h"
#include "Scripts/Cat/FallRecovery.h"
#include "Scripts/Cat/HealthBar.h"
#include "Scripts/Cat/ExitAttackState.h"
#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Cat/SpeedupDayCycle.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/TypeRegistry.h"

void RegisterCatTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<CatController>("CatController");
  registry.Register<CatAI>("CatAI");
  registry.Register<CatUserInput>("CatUserInput");
  registry.Register<CatEmotes>("CatEmotes");
  registry.Register<NeedsController>("NeedsController");
  registry.Register<FallRecovery>("FallRecovery");
  registry.Register<HealthBar>("HealthBar");

  using engine::StateHookRegistry;
  // Hooks are called by the animator on a state change, as Die is through OnStateEnter, and are
  // not components of the object. That is why they are registered here and not in the type
  // registry above; a new hook class needs a line in this group.
  StateHookRegistry::Register<CatJump>("CatJump");
  StateHookRegistry::Register<EnterAttackState>("EnterAttackState");
  StateHookRegistry::Register<ExitAttackState>("ExitAttackState");
  StateHookRegistry::Register<DisableUserInput>("DisableUserInput");
  StateHookRegistry::Register<EnableUserInput>("EnableUserInput");
  StateHookRegistry::Register<Die>("Die");
  StateHookRegistry::Register<DisableRootMotion>("DisableRootMotion");
  StateHookRegistry::Register<EnableRootMotion>("EnableRootMotion");
  StateHookRegistry::Register<ConsumeOnAnimationEnd>("ConsumeOnAnimationEnd");
  StateHookRegistry::Register<SpeedupDayCycle>("SpeedupDayCycle");
}
