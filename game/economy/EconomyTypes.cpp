/*
 * Adds MoneyReward and Coin to the engine's shared type registry, each under its own class name.
 */
#include "game/economy/EconomyTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/economy/Coin.h"
#include "game/economy/MoneyReward.h"

void RegisterEconomyTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<MoneyReward>("MoneyReward");
  registry.Register<Coin>("Coin");
}
