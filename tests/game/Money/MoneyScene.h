#pragma once
// A world with the saved-progress service and the wallet bound in a container, as the run
// binds them; records every money announcement.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "support/TestDataFolder.h"
#include "tests/game/Money/RunServices.h"

namespace moneytest {

class MoneyScene {
 public:
  explicit MoneyScene(std::int32_t savedMoney = 50) {
    testsupport::ClearTestDataFolder();
    service.Initialize([] {});  // as start-up does: only a loaded record is saved
    service.record.MoneyAmount = savedMoney;
    wallet.onMoneyAmountChanged.Add(this, 0, [this](std::int32_t amount) { announced.push_back(amount); });
  }
  MoneyScene(const MoneyScene&) = delete;
  MoneyScene& operator=(const MoneyScene&) = delete;

  // Injected before it wakes, as a scene load does; it first runs in the next frame.
  template <class T>
  T* Spawn(const char* name) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetActive(false);
    auto* component = object->AddComponent<T>();
    container.Inject(*object);
    object->SetActive(true);
    return component;
  }

  std::vector<std::int32_t> announced;  // outlives the world: components pay as they go
  RunServices services;                 // outlives the world: components save through it when they go
  engine::Container& container = services.container;
  UserDataService& service = services.userData;
  Wallet& wallet = services.wallet;
  engine::World world;
};

}  // namespace moneytest
