// Every quest of the list played from the moment it is offered to its reward, in the real
// town, as a player plays it: walking to the creature or the place, striking, jumping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/creatures/BirdAI.h"
#include "game/creatures/CatAI.h"
#include "game/creatures/GoatAI.h"
#include "game/creatures/HealthBar.h"
#include "game/creatures/MouseAI.h"
#include "game/quests/CarRoofQuest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestNavigator.h"
#include "game/quests/QuestTrigger.h"
#include "game/world/DayNightManager.h"
#include "scenarios/PlayerDriver.h"

namespace {

using scenario::PlayerDriver;

// The quests in the order of the list.
enum Quest { Mice, Destination, Eat, Drink, Sleep, Pigeons, RivalCat, StealFood, CarRoofs, Goat };

UserData Offered(Quest quest) {
  UserData record;
  record.CurrentQuest = quest;
  return record;
}

class QuestPlay : public testing::Test {
 protected:
  QuestManager& Manager() { return *driver->world().FindObjectsOfType<QuestManager>().front(); }
  // Plays from the offer of `quest`: takes it.
  void Start(Quest quest) {
    driver = std::make_unique<PlayerDriver>(Offered(quest));
    Manager().ConnectEach(taskLineShown, &QuestTrigger::onEnterQuestZone, this, 1,
                          [this](const std::string& line) { taskLine = line; });
    driver->TakeQuest();
    ASSERT_TRUE(Manager().CurrentQuest()->setUp);
  }
  // The quest is done once the sequence has moved on from it.
  bool Completes(Quest quest, double within = 3) {
    return driver->WaitUntil([&] { return Manager().currentQuestIndex != quest; }, within);
  }
  glm::vec3 At(const std::string& path) { return driver->Find(path).transform().position(); }

  // The creature of type T nearest the cat, or none.
  template <class T>
  engine::Ptr<engine::GameObject> Nearest() {
    engine::GameObject* best = nullptr;
    for (T* creature : driver->world().FindObjectsOfType<T>())
      if (!best || glm::distance(creature->transform().position(), driver->position()) <
                       glm::distance(best->transform().position(), driver->position()))
        best = &creature->gameObject();
    return best;
  }

  std::unique_ptr<PlayerDriver> driver;
  std::string taskLine;  // the last one the quest zone showed
  engine::Subscriptions taskLineShown;
};

// The tutorial's first quest, from the spawn: the four mice hunted down in their back yard,
// and the reward paid once the player has seen the panel.
TEST_F(QuestPlay, TheMiceAreCaught) {
  Start(Mice);
  for (int i = 0; i < 4; ++i) {
    auto mouse = Nearest<MouseAI>();
    ASSERT_TRUE(mouse) << "mouse " << i;
    ASSERT_TRUE(driver->Hunt(mouse)) << "mouse " << i << " at t=" << driver->time();
  }
  EXPECT_TRUE(Completes(Mice));
  driver->Wait(1.5);
  driver->Tap("HUD/CompletePanel/Window/Ok");
  driver->Wait(7.5);  // the coins fly to the purse
  const auto report = driver->Report();
  EXPECT_TRUE(driver->world().FindObjectsOfType<MouseAI>().empty());
  EXPECT_EQ(report["money"], 50 + 20) << "the hunt's reward";
  EXPECT_EQ(report["quest"]["index"], 1) << "the walk is offered next";
  EXPECT_TRUE(report["player"]["alive"]);
}

// The README's way to hunt: crouch first for a leap. A leap that lands beside its mouse
// strikes it.
TEST_F(QuestPlay, ACrouchLeapCatchesAMouse) {
  Start(Mice);
  auto mouse = Nearest<MouseAI>();
  ASSERT_TRUE(mouse);
  ASSERT_TRUE(driver->WalkTo(mouse->transform().position(), 2.5f));
  mouse = Nearest<MouseAI>();
  const float before = glm::distance(mouse->transform().position(), driver->position());
  EXPECT_TRUE(driver->Leap(mouse)) << "from " << before << ", the leap ended "
                                   << (mouse ? glm::distance(mouse->transform().position(), driver->position()) : 0)
                                   << " from it";
}

TEST_F(QuestPlay, TheWalkToTheShopsIsMade) {
  Start(Destination);
  ASSERT_TRUE(driver->WalkTo(At("Anchors/Quests/Destination"), 0.5f));
  EXPECT_TRUE(Completes(Destination));
}

TEST_F(QuestPlay, TheFoodByTheBenchIsEaten) {
  Start(Eat);
  ASSERT_TRUE(driver->WalkTo(At("Anchors/FoodPlaces/FoodPlace_00"), 0.3f));
  ASSERT_TRUE(driver->Consume());
  EXPECT_TRUE(Completes(Eat));
  EXPECT_EQ(taskLine, "Eat the food by the bench") << "the task line names what is there";
}

TEST_F(QuestPlay, ADrinkIsHadAtTheFountain) {
  Start(Drink);
  ASSERT_TRUE(driver->WalkTo(At("Anchors/WaterPlaces/WaterPlace_00/DrinkPosition"), 0.3f));
  ASSERT_TRUE(driver->Consume());
  EXPECT_TRUE(Completes(Drink));
  EXPECT_EQ(taskLine, "Drink from the fountain");
}

TEST_F(QuestPlay, ANapIsTakenInTheBasket) {
  Start(Sleep);
  ASSERT_TRUE(driver->WalkTo(At("Anchors/Beds/Basket"), 0.3f));
  const DayNightManager& clock = *driver->world().FindObjectOfType<DayNightManager>();
  const float hoursBefore = clock.timeOfDay;
  const double timeBefore = driver->time();
  ASSERT_TRUE(driver->Consume());
  EXPECT_TRUE(Completes(Sleep));
  EXPECT_EQ(taskLine, "Sleep in the basket");
  const float passed = std::fmod(clock.timeOfDay - hoursBefore + 24.0f, 24.0f);
  const auto awake = static_cast<float>(driver->time() - timeBefore) * clock.speed;
  EXPECT_GT(passed, 10 * awake) << "the day runs faster while the cat sleeps";
}

// Crept up on, crouched (a pigeon flies off from a cat it notices), each on its bench.
TEST_F(QuestPlay, ThePigeonsAreCaughtOnTheirBenches) {
  Start(Pigeons);
  for (int i = 0; i < 4; ++i) {
    auto pigeon = Nearest<BirdAI>();
    ASSERT_TRUE(pigeon) << "pigeon " << i;
    ASSERT_TRUE(driver->Hunt(pigeon, nullptr, true)) << "pigeon " << i << " at t=" << driver->time();
  }
  EXPECT_TRUE(Completes(Pigeons));
}

TEST_F(QuestPlay, TheRivalIsBeaten) {
  Start(RivalCat);
  CatAI* rival = driver->world().FindObjectsOfType<CatAI>().front();
  const HealthBar* bar = rival->gameObject().GetComponentInChildren<HealthBar>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject().activeInHierarchy()) << "its health shows while the fight is on";
  ASSERT_TRUE(driver->Hunt(
      &rival->gameObject(), [&] { return !rival->controller->IsAlive(); }, false, 90))
      << "rival at " << rival->controller->currentHealth << ", cat at " << driver->controller().currentHealth;
  EXPECT_TRUE(driver->controller().IsAlive());
  EXPECT_EQ(bar->Fraction(), 0.0f);
  EXPECT_TRUE(Completes(RivalCat));
  EXPECT_FALSE(bar->gameObject().activeInHierarchy()) << "and goes with the quest";
}

TEST_F(QuestPlay, TheFishIsStolenFromTheStall) {
  Start(StealFood);
  const glm::vec3 fish = At("Anchors/Quests/StealFood/FoodPoint");
  ASSERT_TRUE(driver->JumpOnto(fish, 0.5f));
  ASSERT_TRUE(driver->Consume());
  EXPECT_TRUE(Completes(StealFood));
}

// Each roof from the pavement beside its car (the road side would do as well), a running
// jump across the car's width, following the quest pointer from roof to roof.
TEST_F(QuestPlay, ThreeCarRoofsAreJumpedOnFollowingThePointer) {
  Start(CarRoofs);
  auto* quest = static_cast<CarRoofQuest*>(Manager().CurrentQuest());
  const QuestNavigator* pointer = driver->world().FindObjectsOfType<QuestNavigator>(true).front();
  ASSERT_EQ(quest->selectedDestinationPoints.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The pointer leads to the nearest picked roof still to be jumped on.
    const glm::vec3 goal = quest->NavigationGoal(driver->position());
    float nearest = 1e9f;
    const DestinationArea* roof = nullptr;
    for (const auto& area : quest->selectedDestinationPoints)
      if (!area->reached && glm::distance(area->transform().position(), driver->position()) < nearest) {
        nearest = glm::distance(area->transform().position(), driver->position());
        roof = area.get();
      }
    ASSERT_NE(roof, nullptr);
    const glm::vec3 top = roof->transform().position();
    EXPECT_EQ(goal, top) << "roof " << i;
    // Across the car: the area's forward axis lies across it; the pavement is the side away
    // from the street's centre line.
    const glm::vec3 across = roof->transform().forward();
    const float c = glm::dot(across, top);
    float street = -75;
    for (const float line : {-25.0f, 25.0f, 75.0f})
      if (std::fabs(c - line) < std::fabs(c - street)) street = line;
    const glm::vec3 side = across * (c > street ? 1.0f : -1.0f);
    // Every route ends beside its roof, the later ones planned from up on the last roof.
    ASSERT_FALSE(pointer->path.corners.empty()) << "roof " << i;
    const glm::vec3 end = pointer->path.corners.back();
    EXPECT_LT(glm::length(glm::vec2(end.x - top.x, end.z - top.z)), 1.5f)
        << "the route to roof " << i << " ends beside it (" << pointer->path.corners.size() << " corners from "
        << pointer->path.corners.front().x << ", " << pointer->path.corners.front().z << " to " << end.x << ", "
        << end.z << "; roof at " << top.x << ", " << top.z << "; cat at " << driver->position().x << ", "
        << driver->position().z << "; status " << static_cast<int>(pointer->path.status) << ")";
    ASSERT_TRUE(driver->WalkTo(top + side * 4.0f, 0.5f)) << "roof " << i;
    ASSERT_TRUE(driver->JumpOnto(top, 1.0f, 2.4f))
        << "roof " << i << " at " << top.x << ", " << top.z << "; cat at " << driver->position().x << ", "
        << driver->position().y << ", " << driver->position().z;
    EXPECT_TRUE(roof->reached);
  }
  EXPECT_TRUE(Completes(CarRoofs));
}

// From the pen's gate at a run straight for the hay bale and up onto it, without a stop:
// the goat sets off as the cat comes through the gate but turns and gathers speed more
// slowly than the cat runs. Up on the bale the goat cannot follow and gives up.
TEST_F(QuestPlay, TheGoatIsEscapedOnTheHayBale) {
  Start(Goat);
  const engine::Ptr<GoatAI> goat = driver->world().FindObjectsOfType<GoatAI>().front();
  const glm::vec3 bale = At("Outskirts/GoatPen/HayBale") + glm::vec3(0, 0.45f, 0);
  const float fence = At("Outskirts/GoatPen/FenceNorthWest").z;
  ASSERT_TRUE(driver->WalkTo({0.5f, 0, fence + 1.5f}, 0.3f));
  EXPECT_FALSE(goat->IsChasing()) << "the goat has not seen the cat yet";
  ASSERT_TRUE(driver->RunAndJump(bale, 1.6f, 0.8f))
      << "cat at " << driver->position().x << ", " << driver->position().y << ", " << driver->position().z;
  EXPECT_TRUE(driver->controller().IsAlive());
  EXPECT_TRUE(Completes(Goat, 8));
  const auto report = driver->Report();
  EXPECT_TRUE(report["player"]["alive"]);
  EXPECT_GT(report["player"]["position"][1].get<float>(), 0.8f) << "on the bale";
  EXPECT_EQ(report["hud"]["completePanel"], true);
  EXPECT_EQ(report["quest"]["setUp"], false);
  EXPECT_TRUE(driver->world().FindObjectsOfType<GoatAI>().empty()) << "the completed quest takes its goat away";
}
}  // namespace
