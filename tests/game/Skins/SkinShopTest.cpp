// The skin shop's rules: switching with wrap-round, buying with the wallet's money, choosing,
// advertisement money, purchases saved at once and found again, and the interface's answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/game/Skins/ShopFixture.h"

namespace {

using namespace skinstest;

// One row of the rules table: the shop is opened on setup, play acts on it, and the remaining
// fields are what must hold afterwards. The shown list includes the announcement made as the shop
// starts, since the fixture connects its log before the first step. The amounts list has no entry
// for the opening money, because that is written straight into the record.
struct RuleCase {
  const char* name;
  ShopSetup setup;
  std::function<void(SkinSelectionManager&)> play;
  int stage;           // currentSkinIndex afterwards
  std::int32_t money;  // the wallet's and the record's
  std::vector<std::string> bought;
  std::int32_t currentSkin;           // the record's choice
  std::vector<int> shown;             // onControllerChanged, by index
  std::vector<std::int32_t> amounts;  // the wallet's announcements
  int refusals;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase; failures then print the row's name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// The shop's advertisement control, watched to the end.
void WatchAnAdvertisement(SkinSelectionManager& s) { s.gameObject().GetComponentInChildren<MoneyReward>()->OnReward(); }

// Rows are filled by position, so a new field in RuleCase shifts every value after it. The shop
// has four skins, indices 0 to 3, priced 0, 50, 80 and 120; saved choices of 4, 7 and -2 therefore
// lie outside it.
const RuleCase kRules[] = {
    {"NextAfterTheLastIsTheFirst",
     Saved(100, 3, {"Skin3"}),
     [](SkinSelectionManager& s) { s.SwitchToNext(); },
     0,
     100,
     {"Skin3"},
     3,
     {3, 0},
     {},
     0},
    {"PreviousBeforeTheFirstIsTheLast",
     Saved(100),
     [](SkinSelectionManager& s) { s.SwitchToPrevious(); },
     3,
     100,
     {},
     0,
     {0, 3},
     {},
     0},
    {"MoneyEqualToThePriceBuysButDoesNotChoose",
     Saved(50),
     [](SkinSelectionManager& s) {
       // 50 - 50 leaves 0. Index 1 is announced twice, once for the switch and once for the
       // purchase, while the record's choice stays 0.
       s.SwitchToNext();
       s.UnlockCurrentSkin();
     },
     1,
     0,
     {"Skin1"},
     0,
     {0, 1, 1},
     {0},
     0},
    {"OneLessThanThePriceIsRefused",
     Saved(49),
     [](SkinSelectionManager& s) {
       // 49 is below the price of 50, so the refusal is counted and neither the coat nor the
       // wallet is announced again.
       s.SwitchToNext();
       s.UnlockCurrentSkin();
     },
     1,
     49,
     {},
     0,
     {0, 1},
     {},
     1},
    {"BuyThenWearChoosesIt",
     Saved(60),
     [](SkinSelectionManager& s) {
       // 60 - 50 leaves 10. Switching, buying and choosing each announce index 1, which gives the
       // three 1s after the opening 0.
       s.SwitchToNext();
       s.UnlockCurrentSkin();
       s.SelectCurrentSkin();
     },
     1,
     10,
     {"Skin1"},
     1,
     {0, 1, 1, 1},
     {10},
     0},
    {"TwoAdvertisementsAddFifty",
     Saved(10),
     [](SkinSelectionManager& s) {
       // Each watch adds the fixture's reward of 25: 10 becomes 35, then 60.
       WatchAnAdvertisement(s);
       WatchAnAdvertisement(s);
     },
     0,
     60,
     {},
     0,
     {0},
     {35, 60},
     0},
    {"ALockedSkinIsNotWorn",
     Saved(100),
     [](SkinSelectionManager& s) {
       // Choosing a locked skin is silent: no announcement follows the switch, no refusal is
       // counted, and the record keeps 0.
       s.SwitchToNext();
       s.SelectCurrentSkin();
     },
     1,
     100,
     {},
     0,
     {0, 1},
     {},
     0},
    {"ASavedSkinOutsideTheSkinsShowsTheFirstAndStaysUntilChosen",
     Saved(100, 7),
     [](SkinSelectionManager&) {},
     0,
     100,
     {},
     7,
     {0},
     {},
     0},
    {"ASavedSkinOneBeyondTheLastShowsTheFirst", Saved(100, 4), [](SkinSelectionManager&) {}, 0, 100, {}, 4, {0}, {}, 0},
    {"ChoosingAfterAStaleSkinReplacesIt",
     Saved(100, -2),
     [](SkinSelectionManager& s) { s.SelectCurrentSkin(); },
     0,
     100,
     {},
     0,
     {0, 0},
     {},
     0},
};

// SkinShop already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkinShopRules : public SkinShop, public testing::WithParamInterface<RuleCase> {};

TEST_P(SkinShopRules, Play) {
  const RuleCase& c = GetParam();
  Open(c.setup);
  c.play(*shop);
  EXPECT_EQ(shop->currentSkinIndex, c.stage);
  // Index and controller are separate state in the shop and must move together.
  EXPECT_EQ(shop->currentController.get(), &Skin(static_cast<std::size_t>(c.stage)));
  EXPECT_EQ(shop->MoneyAmount(), c.money);
  EXPECT_EQ(service.record.MoneyAmount, c.money);
  EXPECT_EQ(service.record.UnlockedSkins, c.bought);
  EXPECT_EQ(service.record.CurrentSkin, c.currentSkin);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(amounts, c.amounts);
  EXPECT_EQ(refusals, c.refusals);
}

INSTANTIATE_TEST_SUITE_P(Shop, SkinShopRules, testing::ValuesIn(kRules));

// The fixture unlocks only index 0, so Skin2 can be open only through the record's list of names;
// skins 1 and 3 show that the others are left locked.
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
  // No application loop runs here, so the test makes the end-of-frame save itself. The check then
  // reads the file through a second service, so the record in memory cannot satisfy it.
  service.AutoSave(0.0f);  // the end of the frame
  EXPECT_TRUE(OnDiskOnceWritten([](const UserData& saved) {
    return saved.MoneyAmount == 0 && saved.UnlockedSkins == std::vector<std::string>{"Skin1"};
  })) << "the purchase is on disk before the shop is left";

  adMoney->OnReward();
  service.AutoSave(0.0f);
  EXPECT_TRUE(OnDiskOnceWritten([](const UserData& saved) { return saved.MoneyAmount == 25; }));
}

TEST_F(SkinShop, DAndAReleasedInOneFrameSwitchThereAndBack) {
  Open(Saved(100));
  // Both keys must be seen down for one step before they are let go, as the switch comes with the
  // release.
  engine::Input::SetKeyState(engine::KeyCode::D, true);
  engine::Input::SetKeyState(engine::KeyCode::A, true);
  world.Step(kFrame);
  engine::Input::SetKeyState(engine::KeyCode::D, false);
  engine::Input::SetKeyState(engine::KeyCode::A, false);
  world.Step(kFrame);
  // The order shows D is handled before A: 0 to 1 and back. The other way round would wrap and log
  // 0, 3, 0.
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
  // A step covers 9.81 * 0.02 = 0.1962 units, so the drop from 2.0 takes about ten steps; the
  // limit of 60 ends the loop if the cat never lands.
  for (int i = 0; i < 60 && cat.jumpIn; ++i) world.Step(0.02f);
  EXPECT_FALSE(cat.jumpIn);
  const float y = cat.transform().position().y;
  // The floor box is 0.2 high and centred on zero, so its top is at 0.1; the cat may stop above it
  // by up to the ray's length.
  EXPECT_LE(y, 0.1f + CatSkinController::kLandingRay) << "the ray found the floor's top";
  EXPECT_GT(y, 0.1f);
  // An accelerating fall would not cover a whole multiple of 0.1962.
  EXPECT_NEAR(std::fmod(2.0f - y, 9.81f * 0.02f), 0.0f, 1e-3f) << "whole steps of 9.81 units a second";
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(cat.transform().position().y, y) << "landed cats stay";
}

TEST_F(SkinShop, InterfaceShowsPriceMoneyAndTheRightControl) {
  Open(Saved(30));
  EXPECT_EQ(ui->moneyText->text, "30");
  EXPECT_EQ(ui->priceText->text, "FREE") << "a coat that costs nothing says so";
  EXPECT_EQ(ui->nameText->text, "Skin0");
  EXPECT_FALSE(ui->unlockButton->activeSelf());
  EXPECT_TRUE(ui->selectButton->activeSelf());
  EXPECT_TRUE(ui->wornMark->activeSelf());

  shop->SwitchToNext();
  EXPECT_EQ(ui->priceText->text, "PRICE 50");
  EXPECT_TRUE(ui->unlockButton->activeSelf());
  EXPECT_FALSE(ui->selectButton->activeSelf());
  EXPECT_FALSE(ui->wornMark->activeSelf());

  // 30 does not cover the price of 50, so this attempt opens the panel, which stays up until it is
  // closed.
  shop->UnlockCurrentSkin();
  EXPECT_TRUE(ui->notEnoughPanel->activeSelf());
  ui->CloseNotEnoughPanel();
  EXPECT_FALSE(ui->notEnoughPanel->activeSelf());

  // 30 + 25 = 55 now covers the 50, leaving the 5 shown below.
  adMoney->OnReward();
  shop->UnlockCurrentSkin();
  EXPECT_EQ(ui->moneyText->text, "5");
  EXPECT_FALSE(ui->unlockButton->activeSelf()) << "bought: the wear control instead";
  EXPECT_TRUE(ui->selectButton->activeSelf());
  EXPECT_FALSE(ui->wornMark->activeSelf()) << "bought, not yet worn";
  shop->SelectCurrentSkin();
  EXPECT_TRUE(ui->wornMark->activeSelf());
}

}  // namespace
