#include "Scripts/Cat/CatTypes.h"

#include "Scripts/Cat/CatController.h"
#include "Scripts/Cat/CatEmotes.h"
#include "Scripts/Cat/CatJump.h"
#include "Scripts/Cat/CatUserInput.h"
#include "Scripts/Cat/Die.h"
#include "Scripts/Cat/DisableRootMotion.h"
#include "Scripts/Cat/DisableUserInput.h"
#include "Scripts/Cat/EnableRootMotion.h"
#include "Scripts/Cat/EnableUserInput.h"
#include "Scripts/Cat/EnterAttackState.h"
#include "Scripts/Cat/ExitAttackState.h"
#include "Scripts/DamagableTarget.h"
#include "Scripts/Target.h"
#include "Scripts/UI/AttackButton.h"
#include "Scripts/UI/CrouchButton.h"
#include "Scripts/UI/MobileUI.h"
#include "Scripts/Utility/SwitchButton.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/TypeRegistry.h"

void RegisterCatTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<CatController>("CatController");
  registry.Register<CatUserInput>("CatUserInput");
  registry.Register<CatEmotes>("CatEmotes");
  registry.Register<Target>("Target");
  registry.Register<DamagableTarget>("DamagableTarget");
  registry.Register<AttackButton>("AttackButton");
  registry.Register<CrouchButton>("CrouchButton");
  registry.Register<MobileUI>("MobileUI");
  registry.Register<SwitchButton>("SwitchButton");

  using engine::StateHookRegistry;
  StateHookRegistry::Register<CatJump>("CatJump");
  StateHookRegistry::Register<EnterAttackState>("EnterAttackState");
  StateHookRegistry::Register<ExitAttackState>("ExitAttackState");
  StateHookRegistry::Register<DisableUserInput>("DisableUserInput");
  StateHookRegistry::Register<EnableUserInput>("EnableUserInput");
  StateHookRegistry::Register<Die>("Die");
  StateHookRegistry::Register<DisableRootMotion>("DisableRootMotion");
  StateHookRegistry::Register<EnableRootMotion>("EnableRootMotion");
}
