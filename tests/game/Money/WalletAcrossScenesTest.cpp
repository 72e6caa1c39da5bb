// The run's one wallet as the real scenes use it: the shop's advertisement control pays the
// amount its scene data names, and the shop's and the town's counters show the same money.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/MoneyReward.h"
#include "game/economy/Wallet.h"
#include "game/hud/UIManager.h"
#include "game/skins/SkinSelectionUIManager.h"
#include "tests/game/StartedGame.h"

namespace {

TEST(WalletAcrossScenes, TheShopsAdvertisementPaysTwentyFiveAndTheTownShowsIt) {
  const auto app = StartedGame();
  Wallet& wallet = app->appContainer().Resolve<Wallet>();
  wallet.Add(3);  // a coin picked up in town
  const std::int32_t before = wallet.Amount();

  app->scenes().LoadSceneNow("Shop");
  app->Frame();
  const auto* shopUi = app->world().FindObjectOfType<SkinSelectionUIManager>();
  ASSERT_NE(shopUi, nullptr);
  EXPECT_EQ(shopUi->moneyText->text, std::to_string(before)) << "the town's money in the shop";
  engine::Transform* control = app->world().Find("ShopUI")->transform().Find("MoneyForAd");
  ASSERT_NE(control, nullptr);
  auto* reward = control->gameObject().GetComponent<MoneyReward>();
  ASSERT_NE(reward, nullptr) << "the shop's advertisement control pays as the town's does";
  EXPECT_EQ(reward->reward, 25);
  reward->OnReward();  // watched to the end
  EXPECT_EQ(wallet.Amount(), before + 25);
  EXPECT_EQ(shopUi->moneyText->text, std::to_string(before + 25));

  app->scenes().LoadSceneNow("Game");
  app->Frame();
  const auto* hud = app->world().FindObjectOfType<UIManager>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->moneyText->text, std::to_string(before + 25));
}

}  // namespace
