// The mouse and pigeon hunts: creatures under the empty spawn points, the count in the zone,
// completion only there, the tutorial's notice, and what taking a hunt down removes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/quests/BirdQuest.h"
#include "game/quests/MouseQuest.h"
#include "tests/game/Quests/QuestFixture.h"

namespace questtest {
namespace {

// A bare object with no creature component is enough, as these tests look only at what stands
// under the spawn points.
std::unique_ptr<engine::Template> Critter() {
  std::vector<std::unique_ptr<engine::GameObject>> objects;
  objects.push_back(std::make_unique<engine::GameObject>("Critter"));
  return std::make_unique<engine::Template>("Critter", std::move(objects));
}

// Four empty spawn points and one template, shared by the mouse and pigeon hunts. The fixture owns
// the template, and the quests hold a plain pointer to it.
class HuntWorld : public QuestWorld {
 protected:
  HuntWorld() {
    for (int i = 0; i < 4; ++i) points.push_back(&world.CreateObject("Spawn" + std::to_string(i))->transform());
  }

  // Template and points are assigned before the caller sets the quest up. The tutorial event goes
  // into the same log as the other broadcasts, so its place among them can be checked.
  MouseQuest* Mice() {
    auto* quest = AddQuest<MouseQuest>("Mice");
    quest->mouseAITemplate = critter.get();
    quest->spawnPoints = points;
    tutorial = quest->onTutorialQuestComplete.Connect(this, 1, [this] { log.push_back("tutorial"); });
    return quest;
  }
  // Takes the first child, so the point must not be empty. Destruction takes effect at the end of
  // the frame; until the caller steps the world, the creature still counts.
  void Kill(int point) {
    engine::GameObject& creature = points[static_cast<std::size_t>(point)]->GetChild(0)->gameObject();
    world.Destroy(&creature);
  }

  std::unique_ptr<engine::Template> critter = Critter();
  spawnpoints::Points points;
  engine::Connection tutorial;
};

// Three mice join the placed object to make 4. The count stays 4 right after the first kill, is 3
// after a frame, and 0 once the rest are gone. The placed object counts like a mouse.
TEST_F(HuntWorld, SetUpFillsOnlyEmptyPointsAndTheZoneCountsDownToCompletion) {
  world.CreateObject("Placed", points[2].get());
  MouseQuest* quest = Mice();
  quest->SetupQuest();
  for (const auto& point : points) EXPECT_EQ(point->childCount(), 1) << point->gameObject().name;
  EXPECT_EQ(points[2]->GetChild(0)->gameObject().name, "Placed") << "an occupied point gets no mouse";

  StandIn(*quest);
  Kill(0);
  StandIn(*quest);  // removed only at the end of the frame
  world.Step(kFrame);
  StandIn(*quest);
  for (int i = 1; i < 4; ++i) Kill(i);
  world.Step(kFrame);
  quest->OnTriggerStay(*strayBody);  // a body that is not the player checks nothing
  EXPECT_TRUE(quest->setUp) << "the last one gone, but nobody in the zone";
  StandIn(*quest);
  EXPECT_FALSE(quest->setUp);
  EXPECT_EQ(log, (Log{"enter Catch mice - 4", "enter Catch mice - 4", "enter Catch mice - 3", "enter Catch mice - 0",
                      "exit", "complete", "reward 25"}))
      << "an unmarked hunt says nothing to the tutorial";
}

// Fixes the order of the broadcasts: the tutorial hears of it after the reward, and a second visit
// to the zone must not repeat any of them.
TEST_F(HuntWorld, TheTutorialsHuntTellsTheTutorialOnceAfterTheReward) {
  MouseQuest* quest = Mice();
  quest->isTutorialQuest = true;
  quest->SetupQuest();
  for (int i = 0; i < 4; ++i) Kill(i);
  world.Step(kFrame);
  StandIn(*quest);
  StandIn(*quest);  // completed: no longer set up, so nothing more
  EXPECT_EQ(log, (Log{"enter Catch mice - 0", "exit", "complete", "reward 25", "tutorial"}));
}

TEST_F(HuntWorld, TakingAHuntDownDestroysOnlyTheFirstChildOfEachPoint) {
  auto* quest = AddQuest<BirdQuest>("Pigeons");
  quest->birdTemplate = critter.get();
  quest->spawnPoints = points;
  quest->SetupQuest();
  // Added after set-up, so it is the second child. The zone still reports 4, not 5, which shows
  // that the count is of occupied points, and take-down must leave this object in place.
  world.CreateObject("Extra", points[1].get());
  StandIn(*quest);
  quest->TearDownQuest();
  EXPECT_FALSE(quest->setUp);
  world.Step(kFrame);
  EXPECT_EQ(points[0]->childCount(), 0);
  ASSERT_EQ(points[1]->childCount(), 1);
  EXPECT_EQ(points[1]->GetChild(0)->gameObject().name, "Extra");
  EXPECT_EQ(log, (Log{"enter Catch pigeons - 4"}));
}

}  // namespace
}  // namespace questtest
