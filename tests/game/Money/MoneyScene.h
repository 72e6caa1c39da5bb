#pragma once
// A world with the saved-progress service bound in a container and a money holder that
// takes the saved amount when it first runs; records every money announcement.
#include <cstdint>
#include <vector>

#include "game/economy/GameManager.h"
#include "game/save/UserDataService.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "support/TestDataFolder.h"

namespace moneytest {

class MoneyScene {
 public:
  MoneyScene() {
    testsupport::ClearTestDataFolder();
    service.Initialize([] {});  // as start-up does: only a loaded record is saved
    GameManager::onMoneyAmountChanged.Add(this, 0, [this](std::int32_t amount) { announced.push_back(amount); });
  }
  ~MoneyScene() { GameManager::onMoneyAmountChanged.Remove(this, 0); }
  MoneyScene(const MoneyScene&) = delete;
  MoneyScene& operator=(const MoneyScene&) = delete;

  // Injected before it wakes, as a scene load does; it first runs in the next frame.
  GameManager* SpawnManager(std::int32_t savedMoney) {
    service.UserData.MoneyAmount = savedMoney;
    engine::GameObject* object = world.CreateObject("GameManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<GameManager>();
    container.Inject(*object);
    object->SetActive(true);
    return manager;
  }

  engine::Container container;  // outlives the world: the manager saves through it when it goes
  UserDataService& service = container.BindInterfacesAndSelfTo<UserDataService>();
  engine::World world;
  std::vector<std::int32_t> announced;
};

}  // namespace moneytest
