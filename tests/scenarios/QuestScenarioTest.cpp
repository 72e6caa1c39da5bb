// The quest loop in the real town, headless: with the tutorial's mouse hunt behind it, take
// the walk quest on with the HUD's quest button, walk to the destination, confirm the reward
// and see it paid.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"

namespace {

// A new game's record with the first quest (the mouse hunt) done: the walk is offered.
UserData PastTheMouseHunt() {
  UserData record;
  record.CurrentQuest = 1;
  return record;
}

// From the spawn on the park's west pavement: north along the pavement, then east to the
// shops on the north street.
const std::string kWalkToTheShops =
    "0.6 key down A\n1.6 key up A\n"
    "1.7 key down W\n21.7 key up W\n"
    "21.8 key down D\n22.8 key up D\n"
    "22.9 key down W\n27.9 key up W\n";
const std::string kTakeQuestAndWalk = "0.5 tap HUD/Quest/QuestButton\n" + kWalkToTheShops;
// The same without touching the screen: Enter takes the quest and collects the reward.
const std::string kByKeyboard = "0.5 key tap Return\n" + kWalkToTheShops + "29 key tap Return\n";

TEST(QuestScenario, TheWalkIsTakenOnCompletedAndPaidWhenConfirmed) {
  const auto report =
      scenario::PlayFrom(PastTheMouseHunt(), {38, kTakeQuestAndWalk + "29 tap HUD/CompletePanel/Window/Ok\n"});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["quest"]["index"], 2) << "the next quest is offered";
  EXPECT_EQ(report["quest"]["setUp"], false);
  EXPECT_EQ(report["hud"]["completePanel"], false);
  EXPECT_EQ(report["money"], 50 + 15) << "the walk's reward on top of a new game's money";
  EXPECT_EQ(report["hud"]["money"], "65");
  EXPECT_EQ(report["record"]["MoneyAmount"], 65);
  EXPECT_EQ(report["record"]["CurrentQuest"], 2) << "the quest offered next is saved";
  EXPECT_EQ(report["hud"]["questDescription"], "Eat the food by the park bench. Reward: 10<sprite=0>");
}

TEST(QuestScenario, TheKeyboardAloneTakesTheQuestAndCollectsTheReward) {
  const auto report = scenario::PlayFrom(PastTheMouseHunt(), {38, kByKeyboard});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["quest"]["index"], 2);
  EXPECT_EQ(report["hud"]["completePanel"], false);
  EXPECT_EQ(report["money"], 50 + 15);
}

TEST(QuestScenario, AnUnconfirmedRewardIsNotPaid) {
  const auto report = scenario::PlayFrom(PastTheMouseHunt(), {31, kTakeQuestAndWalk});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["hud"]["completePanel"], true);
  EXPECT_EQ(report["money"], 50);
  EXPECT_EQ(report["quest"]["index"], 2);
}

// The whole loop as a player plays it: start the game, take the walk quest on, complete
// it, collect the reward and quit; started again with the same data folder, the game
// offers the next quest, not the one just done.
TEST(QuestScenario, ARestartOffersTheQuestAfterTheOneCompleted) {
  const auto first =
      scenario::PlayFrom(PastTheMouseHunt(), {38, kTakeQuestAndWalk + "29 tap HUD/CompletePanel/Window/Ok\n"});
  ASSERT_TRUE(first.is_object());
  ASSERT_EQ(first["quest"]["index"], 2);
  ASSERT_EQ(first["money"], 65);
  const auto again = scenario::PlayOn({2, ""});
  ASSERT_TRUE(again.is_object());
  EXPECT_EQ(again["scene"], "Game");
  EXPECT_EQ(again["quest"]["index"], 2);
  EXPECT_EQ(again["hud"]["questDescription"], first["hud"]["questDescription"]);
  EXPECT_EQ(again["money"], 65) << "the reward is not paid twice, nor lost";
}

}  // namespace
