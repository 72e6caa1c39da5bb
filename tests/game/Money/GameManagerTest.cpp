// The money rules of the game scene's money holder: what each operation does to the
// live amount, to the saved record and to the announcements, and the save when it goes.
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

// Plays money operations on a GameManager in a MoneyScene and compares three things that may
// differ: the live amount, the amount in the saved record and the list of announcements. The table
// covers single operations after the first frame, while the separate tests cover disabling,
// saving, loading in a next run and which holder is current. Quest rewards arrive by a static
// event, so they reach whichever holder is listening.
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct MoneyCase {
  friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::int32_t saved;
  std::function<void(GameManager&)> play;
  std::int32_t money;
  std::int32_t record;
  // Begins with the saved amount, which the holder announces in its first frame, before play runs.
  std::vector<std::int32_t> announced;
};

void QuestReward(std::int32_t reward) { QuestTrigger::onQuestReward.Raise(reward); }

const MoneyCase kMoneyCases[] = {
    {"FirstRunAnnouncesTheSavedAmount", 50, [](GameManager&) {}, 50, 50, {50}},
    {"IncreaseAnnouncesAndLeavesTheRecord", 20, [](GameManager& m) { m.IncreaseMoneyAmount(5); }, 25, 20, {20, 25}},
    {"DecreaseStopsAtZero", 20, [](GameManager& m) { m.DecreaseMoneyAmount(30); }, 0, 0, {20, 0}},
    {"DecreaseWritesTheRecord", 20,
     [](GameManager& m) {
       // The live amount goes 20, 30, 25. The increase leaves the record at 20; the decrease then
       // writes 25 to it.
       m.IncreaseMoneyAmount(10);
       m.DecreaseMoneyAmount(5);
     },
     25, 25, {20, 30, 25}},
    // Not paid until collected, but kept in the record: the record already offers the next quest.
    {"QuestRewardPaysNothingUntilAskedButTheRecordKeepsIt", 10, [](GameManager&) { QuestReward(40); }, 10, 50, {10}},
    {"AnUncollectedRewardStaysInTheRecordThroughSpending", 10,
     [](GameManager& m) {
       // The reward lifts the record to 50. Spending writes the live amount plus what is still
       // uncollected: 5 + 40 = 45.
       QuestReward(40);
       m.DecreaseMoneyAmount(5);
     },
     5, 45, {10, 5}},
    {"RewardForQuestPaysTheLastRewardOnEveryCall", 10,
     [](GameManager& m) {
       // The second reward replaces the first, so each call pays 15: 10, 25, 40. The 40 offered
       // first is never paid.
       QuestReward(40);
       QuestReward(15);
       m.RewardForQuest();
       m.RewardForQuest();
     },
     40, 40, {10, 25, 40}},
    {"SumsStopAtTheTopOfTheRange", kMax - 1, [](GameManager& m) { m.IncreaseMoneyAmount(5); }, kMax, kMax - 1,
     {kMax - 1, kMax}},
};

class MoneyRules : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyRules, Play) {
  const MoneyCase& c = GetParam();
  MoneyScene scene;
  GameManager* manager = scene.SpawnManager(c.saved);
  scene.world.Step(kFrame);
  c.play(*manager);
  EXPECT_EQ(manager->GetMoneyAmount(), c.money);
  EXPECT_EQ(scene.service.UserData.MoneyAmount, c.record);
  EXPECT_EQ(scene.announced, c.announced);
}

INSTANTIATE_TEST_SUITE_P(Money, MoneyRules, testing::ValuesIn(kMoneyCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MoneyHolder, DisablingWritesTheLiveAmountAndAsksForASave) {
  MoneyScene scene;
  GameManager* manager = scene.SpawnManager(50);
  scene.world.Step(kFrame);
  manager->IncreaseMoneyAmount(7);
  // Shows that the increase alone left the record unchanged, so the 57 below can only come from
  // disabling.
  ASSERT_EQ(scene.service.UserData.MoneyAmount, 50);

  manager->gameObject().SetActive(false);
  EXPECT_EQ(scene.service.UserData.MoneyAmount, 57);
  QuestReward(40);
  EXPECT_EQ(manager->currentReward, 0) << "a disabled holder no longer hears quest rewards";

  scene.service.AutoSave(0);  // the end of the frame: saves only when asked to
  // The save runs in the background, so a new service could load too early without this wait.
  scene.service.WaitForBackgroundSaves();
  UserDataService nextRun;
  nextRun.Initialize([] {});
  EXPECT_EQ(nextRun.UserData.MoneyAmount, 57);
}

TEST(MoneyHolder, ARewardNotCollectedWhenTheSceneEndsIsSavedAndNotPaidTwice) {
  MoneyScene scene;
  GameManager* manager = scene.SpawnManager(50);
  scene.world.Step(kFrame);
  QuestReward(20);
  manager->gameObject().SetActive(false);  // the game ends with the reward panel open
  scene.service.Dispose();                 // and the service's save at quit
  UserDataService nextRun;
  nextRun.Initialize([] {});
  // The live 50 plus the uncollected 20, though RewardForQuest was never called.
  EXPECT_EQ(nextRun.UserData.MoneyAmount, 70);

  // A new scene clears the test data folder, so the 70 saved above does not carry over. The first
  // scene still exists, but its holder is disabled and does not hear the next reward.
  MoneyScene collected;
  GameManager* payer = collected.SpawnManager(50);
  collected.world.Step(kFrame);
  QuestReward(20);
  payer->RewardForQuest();
  EXPECT_EQ(payer->GetMoneyAmount(), 70);
  EXPECT_EQ(collected.service.UserData.MoneyAmount, 70) << "counted once, not once announced and once paid";
}

TEST(MoneyHolder, CurrentIsTheNewestAndGoesWithIt) {
  MoneyScene scene;
  scene.SpawnManager(50);
  GameManager* reloaded = scene.SpawnManager(50);
  EXPECT_EQ(GameManager::current.get(), reloaded);
  scene.world.Destroy(&reloaded->gameObject());
  scene.world.Step(kFrame);
  // The first holder is still alive, yet current does not fall back to it.
  EXPECT_EQ(GameManager::current.get(), nullptr) << "payers find no holder instead of a dead one";
}

}  // namespace
}  // namespace moneytest
