// The one money rule: what each operation of the wallet does to the amount, to the saved
// record and to the announcements; and the game scene's quest rewards paid through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/quests/QuestTrigger.h"
#include "tests/game/Money/MoneyScene.h"

namespace moneytest {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct MoneyCase {
  friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::int32_t saved;
  std::function<void(Wallet&)> play;
  std::int32_t amount;
  std::int32_t record;
  std::vector<std::int32_t> announced;
};

const MoneyCase kMoneyCases[] = {
    {"AddAnnouncesAndWritesTheRecord", 20, [](Wallet& w) { w.Add(5); }, 25, 25, {25}},
    {"TakeStopsAtZero", 20, [](Wallet& w) { w.Take(30); }, 0, 0, {0}},
    {"APriceTheAmountCoversIsPaid", 20, [](Wallet& w) { EXPECT_TRUE(w.TryPay(20)); }, 0, 0, {0}},
    {"APriceTheAmountFallsShortOfTakesNothing", 20, [](Wallet& w) { EXPECT_FALSE(w.TryPay(21)); }, 20, 20, {}},
    // Not paid until collected, but kept in the record: the record already offers the next quest.
    {"AnOwedRewardIsInTheRecordNotInTheAmount", 10, [](Wallet& w) { w.Owe(40); }, 10, 50, {}},
    {"AnOwedRewardStaysInTheRecordThroughSpending", 10,
     [](Wallet& w) {
       w.Owe(40);
       w.Take(5);
     },
     5, 45, {5}},
    {"WhatIsOwedIsPaidOnce", 10,
     [](Wallet& w) {
       w.Owe(40);
       EXPECT_EQ(w.PayOwed(), 40);
       EXPECT_EQ(w.PayOwed(), 0);
     },
     50, 50, {50}},
    {"RewardsOwedOneAfterAnotherAddUp", 10,
     [](Wallet& w) {
       w.Owe(40);
       w.Owe(15);
       EXPECT_EQ(w.PayOwed(), 55);
     },
     65, 65, {65}},
    {"SumsStopAtTheTopOfTheRange", kMax - 1, [](Wallet& w) { w.Add(5); }, kMax, kMax, {kMax}},
    {"AtTheTopWhatIsHeldComesBeforeWhatIsOwed", kMax - 10,
     [](Wallet& w) {
       w.Owe(40);
       w.Add(5);
       EXPECT_EQ(w.Owed(), 5);
     },
     kMax - 5, kMax, {kMax - 5}},
};

class MoneyRules : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyRules, Play) {
  const MoneyCase& c = GetParam();
  MoneyScene scene(c.saved);
  c.play(scene.wallet);
  EXPECT_EQ(scene.wallet.Amount(), c.amount);
  EXPECT_EQ(scene.service.UserData.MoneyAmount, c.record);
  EXPECT_EQ(scene.announced, c.announced);
}

INSTANTIATE_TEST_SUITE_P(Money, MoneyRules, testing::ValuesIn(kMoneyCases),
                         [](const auto& p) { return std::string(p.param.name); });

void QuestReward(std::int32_t reward) { QuestTrigger::onQuestReward.Raise(reward); }

TEST(QuestRewards, ARewardNotCollectedWhenTheSceneEndsIsSavedAndNotPaidTwice) {
  MoneyScene scene(50);
  GameManager* manager = scene.SpawnManager();
  scene.world.Step(kFrame);
  QuestReward(20);
  EXPECT_EQ(scene.wallet.Amount(), 50) << "owed, not paid";
  manager->gameObject().SetActive(false);  // the game ends with the reward panel open
  EXPECT_EQ(scene.wallet.Amount(), 70) << "the next scene has it";
  QuestReward(40);
  EXPECT_EQ(scene.wallet.Owed(), 0) << "a disabled manager no longer hears quest rewards";
  scene.service.Dispose();  // the service's save at quit
  UserDataService nextRun;
  nextRun.Initialize([] {});
  EXPECT_EQ(nextRun.UserData.MoneyAmount, 70);

  MoneyScene collected(50);
  GameManager* payer = collected.SpawnManager();
  collected.world.Step(kFrame);
  QuestReward(20);
  EXPECT_EQ(payer->RewardForQuest(), 20);
  EXPECT_EQ(collected.wallet.Amount(), 70);
  EXPECT_EQ(collected.service.UserData.MoneyAmount, 70) << "counted once, not once owed and once paid";
}

TEST(QuestRewards, ACollectedRewardIsSavedAtTheEndOfItsFrame) {
  MoneyScene scene(50);
  GameManager* manager = scene.SpawnManager();
  scene.world.Step(kFrame);
  QuestReward(20);
  manager->RewardForQuest();
  scene.service.AutoSave(0);  // the end of the frame: saves only when asked to
  scene.service.WaitForBackgroundSaves();
  UserDataService nextRun;
  nextRun.Initialize([] {});
  EXPECT_EQ(nextRun.UserData.MoneyAmount, 70);
}

TEST(QuestRewards, CurrentIsTheNewestAndGoesWithIt) {
  MoneyScene scene;
  scene.SpawnManager();
  GameManager* reloaded = scene.SpawnManager();
  EXPECT_EQ(GameManager::current.get(), reloaded);
  scene.world.Destroy(&reloaded->gameObject());
  scene.world.Step(kFrame);
  EXPECT_EQ(GameManager::current.get(), nullptr) << "payers find no holder instead of a dead one";
}

}  // namespace
}  // namespace moneytest
