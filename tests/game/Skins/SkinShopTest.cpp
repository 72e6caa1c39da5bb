// The skin shop's rules: switching with wrap-round, buying with the shop's money, choosing,
// advertisement money, purchases saved at once and found again, and the interface's answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/CatSkinController.h"
#include "Scripts/Installers/SkinSelectionManagerInstaller.h"
#include "Scripts/SkinSelectionManager.h"
#include "Scripts/SkinSelectionUIManager.h"
#include "Scripts/Services/UserDataService.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "support/TestDataFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ShopSetup {
  std::int32_t money = 100;
  std::int32_t currentSkin = 0;
  std::vector<std::string> bought;
  std::vector<std::int32_t> prices = {0, 50, 80, 120};  // skin 0 is free and unlocked
};
ShopSetup Saved(std::int32_t money, std::int32_t currentSkin = 0, std::vector<std::string> bought = {}) {
  ShopSetup setup;
  setup.money = money;
  setup.currentSkin = currentSkin;
  setup.bought = std::move(bought);
  return setup;
}

// Four display cats over a floor, the shop bound through its installer, an interface, and a
// log of the shop's three announcements.
class SkinShop : public testing::Test {
 protected:
  void TearDown() override {
    SkinSelectionManager::onControllerChanged.Remove(this, 0);
    SkinSelectionManager::onMoneyAmountChanged.Remove(this, 1);
    SkinSelectionManager::onNotEnoughMoney.Remove(this, 2);
  }

  void Open(const ShopSetup& setup) {
    testsupport::ClearTestDataFolder();
    service.Initialize([] {});  // a first run, as start-up does it
    service.UserData.MoneyAmount = setup.money;
    service.UserData.CurrentSkin = setup.currentSkin;
    service.UserData.UnlockedSkins = setup.bought;
    SkinSelectionManager::onControllerChanged.Add(this, 0, [this](CatSkinController* skin) { shown.push_back(IndexOf(skin)); });
    SkinSelectionManager::onMoneyAmountChanged.Add(this, 1, [this](std::int32_t amount) { amounts.push_back(amount); });
    SkinSelectionManager::onNotEnoughMoney.Add(this, 2, [this] { ++refusals; });

    engine::GameObject* floor = world.CreateObject("Floor");
    floor->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 0.2f, 10.0f});
    engine::GameObject* drop = world.CreateObject("DropPoint");
    drop->transform().SetPosition({0.0f, 2.0f, 0.0f});

    engine::GameObject* root = world.CreateObject("Shop");
    root->SetActive(false);
    root->AddComponent<SkinSelectionManagerInstaller>();
    shop = root->AddComponent<SkinSelectionManager>();
    const auto controller = engine::AnimatorController::LoadAsset(TOWNCAT_ASSETS_DIR "/animation/DisplayCat.json");
    for (std::size_t i = 0; i < setup.prices.size(); ++i) {
      engine::GameObject* cat = world.CreateObject("Skin" + std::to_string(i), &root->transform());
      cat->transform().SetPosition({5.0f, 0.0f, 0.0f});
      auto* animator = cat->AddComponent<engine::Animator>();
      animator->controller = controller;
      auto* skin = cat->AddComponent<CatSkinController>();
      skin->price = setup.prices[i];
      skin->isUnlocked = i == 0;
      skin->initPosition = &drop->transform();
      skin->animator = animator;
      shop->skins.push_back(skin);
    }
    ui = MakeInterface(*root);
    for (engine::Installer* installer : root->GetComponentsInChildren<engine::Installer>(true))
      installer->InstallBindings(container);
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(true)) c->InjectDependencies(container);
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
    return reader.UserData;
  }

  engine::Container container;
  UserDataService& service = container.BindInterfacesAndSelfTo<UserDataService>();
  engine::World world;
  SkinSelectionManager* shop = nullptr;
  SkinSelectionUIManager* ui = nullptr;
  std::vector<int> shown;
  std::vector<std::int32_t> amounts;
  int refusals = 0;
};

struct RuleCase {
  const char* name;
  ShopSetup setup;
  std::function<void(SkinSelectionManager&)> play;
  int stage;                      // currentSkinIndex afterwards
  std::int32_t money;             // the shop's and the record's
  std::vector<std::string> bought;
  std::int32_t currentSkin;       // the record's choice
  std::vector<int> shown;         // onControllerChanged, by index
  std::vector<std::int32_t> amounts;
  int refusals;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

const RuleCase kRules[] = {
    {"NextAfterTheLastIsTheFirst", Saved(100, 3, {"Skin3"}), [](SkinSelectionManager& s) { s.SwitchToNext(); }, 0, 100,
     {"Skin3"}, 3, {3, 0}, {100}, 0},
    {"PreviousBeforeTheFirstIsTheLast", Saved(100), [](SkinSelectionManager& s) { s.SwitchToPrevious(); }, 3, 100, {}, 0,
     {0, 3}, {100}, 0},
    {"MoneyEqualToThePriceBuysButDoesNotChoose", Saved(50),
     [](SkinSelectionManager& s) {
       s.SwitchToNext();
       s.UnlockCurrentSkin();
     },
     1, 0, {"Skin1"}, 0, {0, 1, 1}, {50, 0}, 0},
    {"OneLessThanThePriceIsRefused", Saved(49),
     [](SkinSelectionManager& s) {
       s.SwitchToNext();
       s.UnlockCurrentSkin();
     },
     1, 49, {}, 0, {0, 1}, {49}, 1},
    {"BuyThenWearChoosesIt", Saved(60),
     [](SkinSelectionManager& s) {
       s.SwitchToNext();
       s.UnlockCurrentSkin();
       s.SelectCurrentSkin();
     },
     1, 10, {"Skin1"}, 1, {0, 1, 1, 1}, {60, 10}, 0},
    {"TwoAdvertisementsAddFifty", Saved(10),
     [](SkinSelectionManager& s) {
       s.IncreaseMoney();
       s.IncreaseMoney();
     },
     0, 60, {}, 0, {0}, {10, 35, 60}, 0},
    {"ALockedSkinIsNotWorn", Saved(100),
     [](SkinSelectionManager& s) {
       s.SwitchToNext();
       s.SelectCurrentSkin();
     },
     1, 100, {}, 0, {0, 1}, {100}, 0},
    {"ASavedSkinOutsideTheSkinsShowsTheFirstAndStaysUntilChosen", Saved(100, 7), [](SkinSelectionManager&) {}, 0, 100, {}, 7,
     {0}, {100}, 0},
    {"ChoosingAfterAStaleSkinReplacesIt", Saved(100, -2), [](SkinSelectionManager& s) { s.SelectCurrentSkin(); }, 0, 100,
     {}, 0, {0, 0}, {100}, 0},
};

class SkinShopRules : public SkinShop, public testing::WithParamInterface<RuleCase> {};

TEST_P(SkinShopRules, Play) {
  const RuleCase& c = GetParam();
  Open(c.setup);
  c.play(*shop);
  EXPECT_EQ(shop->currentSkinIndex, c.stage);
  EXPECT_EQ(shop->currentController.get(), &Skin(static_cast<std::size_t>(c.stage)));
  EXPECT_EQ(shop->moneyAmount, c.money);
  EXPECT_EQ(service.UserData.MoneyAmount, c.money);
  EXPECT_EQ(service.UserData.UnlockedSkins, c.bought);
  EXPECT_EQ(service.UserData.CurrentSkin, c.currentSkin);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(amounts, c.amounts);
  EXPECT_EQ(refusals, c.refusals);
}

INSTANTIATE_TEST_SUITE_P(Shop, SkinShopRules, testing::ValuesIn(kRules));

TEST_F(SkinShop, PurchasesMadeEarlierAreUnlockedWhenTheShopOpens) {
  Open(Saved(100, 0, {"Skin2"}));
  EXPECT_TRUE(Skin(0).isUnlocked) << "free in the scene";
  EXPECT_FALSE(Skin(1).isUnlocked);
  EXPECT_TRUE(Skin(2).isUnlocked) << "its object name is among the purchases";
  EXPECT_FALSE(Skin(3).isUnlocked);
}

TEST_F(SkinShop, APurchaseAndAdvertisementMoneyReachTheFileAtOnce) {
  Open(Saved(50));
  shop->SwitchToNext();
  shop->UnlockCurrentSkin();
  UserData saved = OnDisk();
  EXPECT_EQ(saved.MoneyAmount, 0);
  EXPECT_EQ(saved.UnlockedSkins, std::vector<std::string>{"Skin1"});

  shop->IncreaseMoney();
  EXPECT_EQ(OnDisk().MoneyAmount, 25);
}

TEST_F(SkinShop, DAndAReleasedInOneFrameSwitchThereAndBack) {
  Open(Saved(100));
  engine::Input::SetKeyState(engine::KeyCode::D, true);
  engine::Input::SetKeyState(engine::KeyCode::A, true);
  world.Step(kFrame);
  engine::Input::SetKeyState(engine::KeyCode::D, false);
  engine::Input::SetKeyState(engine::KeyCode::A, false);
  world.Step(kFrame);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 0})) << "forward, then back";
  EXPECT_EQ(shop->currentSkinIndex, 0);
  EXPECT_TRUE(Skin(0).jumpIn) << "dropped in anew";
  EXPECT_TRUE(Skin(0).animator->IsInState("Fall")) << "its leave was overtaken by its return";
  EXPECT_FALSE(Skin(1).animator->IsInState("Fall")) << "its arrival was overtaken by its leave";
}

TEST_F(SkinShop, TheCatOnTheStageFallsAtAConstantSpeedAndLandsOnTheFloor) {
  Open(Saved(100));
  CatSkinController& cat = Skin(0);
  EXPECT_TRUE(cat.jumpIn);
  EXPECT_FLOAT_EQ(cat.transform().position().y, 2.0f) << "put at the drop point, not yet moved";
  for (int i = 0; i < 60 && cat.jumpIn; ++i) world.Step(0.02f);
  EXPECT_FALSE(cat.jumpIn);
  const float y = cat.transform().position().y;
  EXPECT_LE(y, 0.1f + CatSkinController::kLandingRay) << "the ray found the floor's top";
  EXPECT_GT(y, 0.1f);
  EXPECT_NEAR(std::fmod(2.0f - y, 9.81f * 0.02f), 0.0f, 1e-3f) << "whole steps of 9.81 units a second";
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(cat.transform().position().y, y) << "landed cats stay";
}

TEST_F(SkinShop, InterfaceShowsPriceMoneyAndTheRightControl) {
  Open(Saved(30));
  EXPECT_EQ(ui->moneyText->text, "30");
  EXPECT_EQ(ui->priceText->text, "PRICE 0");
  EXPECT_EQ(ui->nameText->text, "Skin0");
  EXPECT_FALSE(ui->unlockButton->activeSelf());
  EXPECT_TRUE(ui->selectButton->activeSelf());
  EXPECT_TRUE(ui->wornMark->activeSelf());

  shop->SwitchToNext();
  EXPECT_EQ(ui->priceText->text, "PRICE 50");
  EXPECT_TRUE(ui->unlockButton->activeSelf());
  EXPECT_FALSE(ui->selectButton->activeSelf());
  EXPECT_FALSE(ui->wornMark->activeSelf());

  shop->UnlockCurrentSkin();
  EXPECT_TRUE(ui->notEnoughPanel->activeSelf());
  ui->CloseNotEnoughPanel();
  EXPECT_FALSE(ui->notEnoughPanel->activeSelf());

  shop->IncreaseMoney();
  shop->UnlockCurrentSkin();
  EXPECT_EQ(ui->moneyText->text, "5");
  EXPECT_FALSE(ui->unlockButton->activeSelf()) << "bought: the wear control instead";
  EXPECT_TRUE(ui->selectButton->activeSelf());
  EXPECT_FALSE(ui->wornMark->activeSelf()) << "bought, not yet worn";
  shop->SelectCurrentSkin();
  EXPECT_TRUE(ui->wornMark->activeSelf());
}

}  // namespace
