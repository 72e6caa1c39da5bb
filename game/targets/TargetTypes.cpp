/*
 * Enters the target classes in the shared TypeRegistry, which pairs scene names with C++ types.
 */
#include "game/targets/TargetTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/targets/DamageableTarget.h"
#include "game/targets/Target.h"

void RegisterTargetTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Target>("Target");
  registry.Register<DamageableTarget>("DamagableTarget");  // scene files name it so
}
