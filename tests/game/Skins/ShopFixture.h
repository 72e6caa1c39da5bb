#pragma once
// A skin shop built in code: four display cats over a floor, the shop bound through its
// installer, its interface, its advertisement control (25 a watch, as in the shop scene), and
// a log of the shop's two announcements and the wallet's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/economy/MoneyReward.h"
#include "game/save/UserDataService.h"
#include "game/skins/CatSkinController.h"
#include "game/skins/SkinSelectionManager.h"
#include "game/skins/SkinSelectionManagerInstaller.h"
#include "game/skins/SkinSelectionUIManager.h"
#include "support/TestDataFolder.h"
#include "tests/game/Money/RunServices.h"

namespace skinstest {

inline constexpr float kFrame = 1.0f / 60.0f;

struct ShopSetup {
  std::int32_t money = 100;
  std::int32_t currentSkin = 0;
  std::vector<std::string> bought;
  // One cat is made per price, so the length of this list is also the number of skins.
  std::vector<std::int32_t> prices = {0, 50, 80, 120};  // skin 0 is free and unlocked
};
inline ShopSetup Saved(std::int32_t money, std::int32_t currentSkin = 0, std::vector<std::string> bought = {}) {
  ShopSetup setup;
  setup.money = money;
  setup.currentSkin = currentSkin;
  setup.bought = std::move(bought);
  return setup;
}

class SkinShop : public testing::Test {
 protected:
  // A first run with this record in memory.
  void Open(const ShopSetup& setup) {
    testsupport::ClearTestDataFolder();
    service.Initialize([] {});  // as start-up does it
    service.record.MoneyAmount = setup.money;
    service.record.CurrentSkin = setup.currentSkin;
    service.record.UnlockedSkins = setup.bought;
    Build(setup.prices);
  }
  // On the record the service has loaded.
  void OpenAsSaved() { Build(ShopSetup().prices); }

  void Build(const std::vector<std::int32_t>& prices) {
    wallet.onMoneyAmountChanged.Add(this, 1, [this](std::int32_t amount) { amounts.push_back(amount); });

    engine::GameObject* floor = world.CreateObject("Floor");
    floor->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 0.2f, 10.0f});
    engine::GameObject* drop = world.CreateObject("DropPoint");
    drop->transform().SetPosition({0.0f, 2.0f, 0.0f});

    engine::GameObject* root = shopRoot = world.CreateObject("Shop");
    root->SetActive(false);
    root->AddComponent<SkinSelectionManagerInstaller>();
    shop = root->AddComponent<SkinSelectionManager>();
    showing_ =
        shop->onControllerChanged.Connect(this, 0, [this](CatSkinController* skin) { shown.push_back(IndexOf(skin)); });
    refusing_ = shop->onNotEnoughMoney.Connect(this, 2, [this] { ++refusals; });
    const auto controller = engine::AnimatorController::LoadAsset(TOWNCAT_ASSETS_DIR "/animation/DisplayCat.json");
    for (std::size_t i = 0; i < prices.size(); ++i) {
      engine::GameObject* cat = world.CreateObject("Skin" + std::to_string(i), &root->transform());
      cat->transform().SetPosition({5.0f, 0.0f, 0.0f});
      auto* animator = cat->AddComponent<engine::Animator>();
      animator->controller = controller;
      auto* skin = cat->AddComponent<CatSkinController>();
      skin->price = prices[i];
      skin->isUnlocked = i == 0;
      skin->initPosition = &drop->transform();
      skin->animator = animator;
      shop->skins.push_back(skin);
    }
    ui = MakeInterface(*root);
    adMoney = world.CreateObject("MoneyForAd", &root->transform())->AddComponent<MoneyReward>();
    adMoney->reward = 25;
    for (engine::Installer* installer : root->GetComponentsInChildren<engine::Installer>(true))
      installer->InstallBindings(container);
    container.Inject(*root);
    root->SetActive(true);
    world.Step(kFrame);  // the shop's start
  }

  SkinSelectionUIManager* MakeInterface(engine::GameObject& root) {
    auto* manager = world.CreateObject("UI", &root.transform())->AddComponent<SkinSelectionUIManager>();
    const auto under = [&](const char* name) { return world.CreateObject(name, &manager->transform()); };
    manager->unlockButton = under("Buy");
    manager->selectButton = under("Wear");
    manager->wornMark = under("Worn");
    manager->notEnoughPanel = under("NotEnough");
    manager->notEnoughPanel->SetActive(false);
    manager->moneyText = under("Money")->AddComponent<engine::Text>();
    manager->priceText = under("Price")->AddComponent<engine::Text>();
    manager->nameText = under("Name")->AddComponent<engine::Text>();
    return manager;
  }

  // Leaving the shop scene: its objects go inactive, the shop asks for a save, and the end
  // of the frame makes it.
  void Leave() {
    shopRoot->SetActive(false);
    service.AutoSave(0);
    service.WaitForBackgroundSaves();
  }

  int IndexOf(const CatSkinController* skin) const {
    for (std::size_t i = 0; i < shop->skins.size(); ++i)
      if (shop->skins[i].get() == skin) return static_cast<int>(i);
    return -1;
  }
  CatSkinController& Skin(std::size_t i) { return *shop->skins.at(i); }
  // What a fresh run would load from the save file.
  static UserData OnDisk() {
    UserDataService reader;
    reader.Initialize([] {});
    return reader.record;
  }
  // Whether the file holds such a record once the saves asked for are written (they are
  // written in the background).
  bool OnDiskOnceWritten(const std::function<bool(const UserData&)>& holds) {
    service.WaitForBackgroundSaves();
    return holds(OnDisk());
  }

  moneytest::RunServices services;
  engine::Container& container = services.container;
  UserDataService& service = services.userData;
  Wallet& wallet = services.wallet;
  engine::World world;
  engine::GameObject* shopRoot = nullptr;
  SkinSelectionManager* shop = nullptr;
  SkinSelectionUIManager* ui = nullptr;
  MoneyReward* adMoney = nullptr;
  std::vector<int> shown;
  std::vector<std::int32_t> amounts;
  int refusals = 0;
  engine::Connection showing_;   // shown
  engine::Connection refusing_;  // refusals
};

}  // namespace skinstest
