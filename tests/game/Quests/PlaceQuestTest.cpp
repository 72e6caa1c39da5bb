// Destination, car roof and steal food quests: what counts, and when they complete.
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/quests/CarRoofQuest.h"
#include "game/quests/DestinationQuest.h"
#include "game/quests/StealFoodQuest.h"
#include "tests/game/Quests/QuestFixture.h"

namespace {

using questtest::Log;

// Zone and area handlers are called directly with the player's or the stray body, so nothing has
// to be moved or overlap.
class PlaceQuests : public questtest::QuestWorld {
 protected:
  DestinationArea* AddArea(const std::string& name) {
    return world.CreateObject(name)->AddComponent<DestinationArea>();
  }
  void Enter(DestinationArea& area) { area.OnTriggerEnter(*playerBody); }
  // The reward is the last broadcast of a completion, so finding it at the end of the log is
  // enough.
  bool Completed() const { return !log.empty() && log.back() == "reward 25"; }
};

// Being reached before set-up does not count, nor does the stray body entering. Until the player
// enters, the zone stays silent; this quest has no progress text.
TEST_F(PlaceQuests, ADestinationCountsOnlyWhenThePlayerEntersItAfterSetUp) {
  auto* area = AddArea("Fountain");
  auto* quest = AddQuest<DestinationQuest>("Destination");
  quest->destination = area;
  Enter(*area);  // before set-up
  quest->SetupQuest();
  EXPECT_FALSE(area->reached) << "set-up clears it";
  area->OnTriggerEnter(*strayBody);
  StandIn(*quest);
  EXPECT_TRUE(log.empty());
  Enter(*area);
  StandIn(*quest);
  EXPECT_EQ(log, (Log{"exit", "complete", "reward 25"}));
  EXPECT_FALSE(quest->setUp);
}

class CarRoofs : public PlaceQuests {
 protected:
  // Creates the candidate roofs and hands them all to the quest. The raw pointers in roofs let
  // tests reach each area, picked or not.
  CarRoofQuest* Build(int areas) {
    quest = AddQuest<CarRoofQuest>("CarRoofs");
    for (int i = 0; i < areas; ++i) {
      roofs.push_back(AddArea("Roof" + std::to_string(i)));
      quest->destinationPoints.emplace_back(roofs.back());
    }
    return quest;
  }
  // A set, so a roof picked twice would make it smaller than the quest's own list.
  std::set<DestinationArea*> Picked() const {
    std::set<DestinationArea*> picked;
    for (const auto& a : quest->selectedDestinationPoints) picked.insert(a.get());
    return picked;
  }
  CarRoofQuest* quest = nullptr;
  std::vector<DestinationArea*> roofs;
};

// The seed makes the picks repeatable. A given roof is left out of one round with chance 2/5, so
// over 200 rounds a fair pick reaches all five. Both sizes are checked: three entries, and three
// different ones.
TEST_F(CarRoofs, ThreeDistinctAreasArePickedFromAllTheCandidates) {
  engine::Random::InitState(7);
  Build(5);
  std::set<DestinationArea*> everPicked;
  for (int i = 0; i < 200; ++i) {
    quest->SetupQuest();
    const auto picked = Picked();
    ASSERT_EQ(picked.size(), 3u);
    ASSERT_EQ(quest->selectedDestinationPoints.size(), 3u);
    everPicked.insert(picked.begin(), picked.end());
    quest->TearDownQuest();
  }
  EXPECT_EQ(everPicked, (std::set<DestinationArea*>{roofs[0], roofs[1], roofs[2], roofs[3], roofs[4]}));
}

// Four candidates leave exactly one unpicked. It keeps its reached mark from before set-up, yet
// the count still starts at 3, so only picked roofs are counted.
TEST_F(CarRoofs, TheProgressCountsDownAsPickedRoofsAreReached) {
  Build(4);
  for (auto* roof : roofs) Enter(*roof);  // before set-up: cleared again if picked
  quest->SetupQuest();
  for (auto* roof : roofs)  // the one not picked was reached, but does not count
    if (!Picked().contains(roof)) {
      EXPECT_TRUE(roof->reached);
    }
  StandIn(*quest);
  // Copied first, so the loop does not walk the quest's own list while the last visit completes
  // the quest.
  std::vector<DestinationArea*> picked;
  for (const auto& a : quest->selectedDestinationPoints) picked.push_back(a.get());
  for (auto* roof : picked) {
    Enter(*roof);
    StandIn(*quest);
  }
  EXPECT_EQ(log, (Log{"enter Jump on top of cars - 3", "enter Jump on top of cars - 2", "enter Jump on top of cars - 1",
                      "enter Jump on top of cars - 0", "exit", "complete", "reward 25"}));
}

TEST_F(CarRoofs, PickedRoofsAreMarkedUntilReached) {
  Build(5);
  for (auto* roof : roofs) {
    roof->marker = world.CreateObject("Marker", &roof->transform());
    roof->marker->SetActive(false);  // as the scene starts them
  }
  // Reads the markers afresh at each call, so it can be compared before and after a roof is
  // reached.
  const auto shown = [&] {
    std::set<DestinationArea*> on;
    for (auto* roof : roofs)
      if (roof->marker->activeSelf()) on.insert(roof);
    return on;
  };
  // Three markers come on here, one goes off when its roof is entered, and take-down must hide the
  // two that are left.
  quest->SetupQuest();
  EXPECT_EQ(shown(), Picked()) << "the picked roofs, and only they";
  DestinationArea* first = quest->selectedDestinationPoints.front().get();
  Enter(*first);
  EXPECT_FALSE(first->marker->activeSelf()) << "goes when its roof is reached";
  EXPECT_EQ(shown().size(), 2u);
  quest->TearDownQuest();
  EXPECT_TRUE(shown().empty()) << "a quest taken down leaves no marker";
}

// The list has three entries but, with the first repeated, only two different roofs. The quest has
// to count distinct areas: picking three different ones from two could never end.
TEST_F(CarRoofs, TooFewAreasRefuseToSetUpInsteadOfLoopingForEver) {
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  Build(3);
  quest->destinationPoints[1] = quest->destinationPoints[0];  // three entries, only two different
  quest->SetupQuest();
  engine::Log::RemoveSink(sink);
  EXPECT_FALSE(quest->setUp);
  EXPECT_TRUE(quest->selectedDestinationPoints.empty());
  ASSERT_EQ(errors.size(), 1u);
  // The error must name the quest's object, so that whoever reads the log can find the one lacking
  // areas.
  EXPECT_NE(errors[0].find("CarRoofs"), std::string::npos) << errors[0];
}

// The goal is an empty food point, whoever emptied it. The fish leaves its parent at the end of
// the frame, so a step is needed before the zone call that completes the quest.
TEST_F(PlaceQuests, StealingFoodCompletesOnceThePointHoldsNothing) {
  engine::GameObject* point = world.CreateObject("FoodPoint");
  engine::GameObject* fish = world.CreateObject("Fish", &point->transform());
  auto* quest = AddQuest<StealFoodQuest>("StealFood");
  quest->foodPoint = &point->transform();
  quest->SetupQuest();
  StandIn(*quest);
  EXPECT_TRUE(log.empty());
  world.Destroy(fish);
  world.Step(kFrame);
  StandIn(*quest);
  EXPECT_TRUE(Completed());
}

}  // namespace
