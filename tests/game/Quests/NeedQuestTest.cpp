// Eat, drink and sleep quests: the need counts only while set up, completion is recorded
// in the stored settings, and a recorded quest may be stepped over after a restart.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Settings.h"
#include "game/quests/DrinkQuest.h"
#include "game/quests/EatQuest.h"
#include "game/quests/SleepQuest.h"
#include "tests/game/Quests/QuestFixture.h"

namespace {

using questtest::Log;

// One kind of need quest. The kind is also the object's name and the key its completion is stored
// under, so it must match the name given in add. needMet points at a static event shared by the
// whole program.
struct NeedCase {
  friend void PrintTo(const NeedCase& c, std::ostream* os) { *os << c.kind; }
  const char* kind;
  std::function<NeedQuest*(questtest::QuestWorld&, engine::World&)> add;
  engine::Event<>* needMet;
  const char* progress;
};

class NeedQuests : public questtest::QuestWorld, public testing::WithParamInterface<NeedCase> {
 protected:
  // The stored record is deleted before the quest is made, because a leftover 1 would keep it from
  // being set up. The step comes last, so the quest reads the cleared record.
  NeedQuest* Add() {
    engine::Settings::DeleteKey(GetParam().kind);
    NeedQuest* quest = GetParam().add(*this, world);
    events.Watch(*quest);
    world.Step(kFrame);  // first run reads the record
    return quest;
  }
  // Raises the broadcast directly, so no cat with needs has to exist in this world.
  void MeetNeed() { GetParam().needMet->Raise(); }
  std::string Progress() const { return std::string("enter ") + GetParam().progress; }
};

// Meeting the need outside the zone completes nothing by itself; the next zone call does. That
// call still logs the progress text before exit, complete and reward, which is why the text
// appears twice.
TEST_P(NeedQuests, TheNeedCountsOnlyWhileSetUpAndCompletesInTheZone) {
  NeedQuest* quest = Add();
  MeetNeed();  // before set-up: ignored
  quest->SetupQuest();
  StandIn(*quest);
  EXPECT_EQ(log, (Log{Progress()}));
  EXPECT_EQ(engine::Settings::GetInt(GetParam().kind, 0), 0);
  MeetNeed();  // anywhere in town
  StandIn(*quest);
  EXPECT_EQ(log, (Log{Progress(), Progress(), "exit", "complete", "reward 25"}));
  EXPECT_EQ(engine::Settings::GetInt(GetParam().kind, 0), 1) << "recorded under the object's name";
  EXPECT_TRUE(quest->canSetup) << "until the game starts again";
}

// A set-up must clear the earlier fulfilment, or the second round would complete on the first step
// into the zone.
TEST_P(NeedQuests, ANewSetUpWaitsForTheNeedToBeMetAgain) {
  NeedQuest* quest = Add();
  quest->SetupQuest();
  MeetNeed();
  StandIn(*quest);
  log.clear();
  quest->SetupQuest();  // the sequence came round to it again
  StandIn(*quest);
  EXPECT_EQ(log, (Log{Progress()})) << "walking into the zone is not enough";
  MeetNeed();
  StandIn(*quest);
  EXPECT_EQ(log, (Log{Progress(), Progress(), "exit", "complete", "reward 25"}));
}

TEST_P(NeedQuests, ARecordedQuestMayNotBeSetUpAfterARestart) {
  // Written before the quest exists, as it is read on the first run. Add is bypassed because it
  // would delete the key again.
  engine::Settings::SetInt(GetParam().kind, 1);
  NeedQuest* quest = GetParam().add(*this, world);
  world.Step(kFrame);
  EXPECT_FALSE(quest->canSetup);
  // Settings outlive the test, so the key is removed for those that follow.
  engine::Settings::DeleteKey(GetParam().kind);
}

// Disabling stops the quest listening but does not take it down: once enabled again, it counts the
// need without a new set-up. isCompleted here means the need is met, before any visit to the zone.
TEST_P(NeedQuests, ADisabledQuestHearsNoNeeds) {
  NeedQuest* quest = Add();
  quest->SetupQuest();
  quest->SetEnabled(false);
  MeetNeed();
  EXPECT_FALSE(quest->isCompleted);
  quest->SetEnabled(true);
  MeetNeed();
  EXPECT_TRUE(quest->isCompleted);
}

// Returns the base type so that the three kinds fit one function signature. It does not watch the
// quest; Add does that, or the log would hold each broadcast twice.
template <class Q>
NeedQuest* AddNeed(questtest::QuestWorld&, engine::World& world, const char* name) {
  return world.CreateObject(name)->AddComponent<Q>();
}

// The lambdas take auto parameters and are converted to the std::function in NeedCase. The last
// one makes the kind the test's suffix, such as Eat.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NeedQuests,
    testing::Values(NeedCase{"Eat", [](auto& f, auto& w) { return AddNeed<EatQuest>(f, w, "Eat"); },
                             &NeedsController::onCatConsumedFood, "Eat from a bowl"},
                    NeedCase{"Drink", [](auto& f, auto& w) { return AddNeed<DrinkQuest>(f, w, "Drink"); },
                             &NeedsController::onCatConsumedWater, "Drink water from a bowl"},
                    NeedCase{"Sleep", [](auto& f, auto& w) { return AddNeed<SleepQuest>(f, w, "Sleep"); },
                             &NeedsController::onCatSlept, "Sleep on a pillow"}),
    [](const auto& p) { return std::string(p.param.kind); });

}  // namespace
