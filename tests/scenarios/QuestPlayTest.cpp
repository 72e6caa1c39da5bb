// Every quest of the list played from the moment it is offered to its reward, in the real
// town, as a player plays it: walking to the creature or the place, striking, jumping.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "Scripts/Mouse/MouseAI.h"
#include "Scripts/QuestManager.h"
#include "engine/core/World.h"
#include "scenarios/PlayerDriver.h"

namespace {

using scenario::PlayerDriver;

QuestManager& Manager(PlayerDriver& driver) { return *driver.world().FindObjectsOfType<QuestManager>().front(); }

UserData OfferedQuest(int index) {
  UserData record;
  record.CurrentQuest = index;
  return record;
}

// The creature of type T nearest the cat, or none.
template <class T>
engine::Ptr<engine::GameObject> Nearest(PlayerDriver& driver) {
  engine::GameObject* best = nullptr;
  for (T* creature : driver.world().FindObjectsOfType<T>())
    if (!best || glm::distance(creature->transform().position(), driver.position()) <
                     glm::distance(best->transform().position(), driver.position()))
      best = &creature->gameObject();
  return best;
}

TEST(QuestPlay, TheMiceAreCaught) {
  PlayerDriver driver(OfferedQuest(0));
  driver.TakeQuest();
  QuestManager& manager = Manager(driver);
  ASSERT_TRUE(manager.CurrentQuest()->setUp);
  for (int i = 0; i < 4; ++i) {
    auto mouse = Nearest<MouseAI>(driver);
    ASSERT_TRUE(mouse) << "mouse " << i;
    ASSERT_TRUE(driver.Hunt(mouse)) << "mouse " << i << " at t=" << driver.time();
  }
  EXPECT_TRUE(driver.WaitUntil([&] { return manager.currentQuestIndex == 1; }, 2));
}

}  // namespace
