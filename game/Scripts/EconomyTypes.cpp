/*
 * Enters the money and advertising components in the engine's shared type registry, each under its
 * own class name.
 */
#include "Scripts/EconomyTypes.h"

#include "Scripts/AdsManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/MoneyReward.h"
#include "engine/scene/TypeRegistry.h"

void RegisterEconomyTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<GameManager>("GameManager");
  registry.Register<AdsManager>("AdsManager");
  registry.Register<MoneyReward>("MoneyReward");
}
