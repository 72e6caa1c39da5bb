// The quest pointer: shown on set-up, aimed corner by corner over the ground plane, hidden
// when its quest completes, is skipped or is taken down.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestNavigator.h"
#include "support/InjectWith.h"
#include "tests/game/Quests/QuestFixture.h"

namespace {

using questtest::ScriptedQuest;

class Pointer : public questtest::QuestWorld {
 protected:
  Pointer() {
    cat = &playerBody->gameObject().transform();
    engine::GameObject* pointer = world.CreateObject("QuestNavigator");
    pointer->transform().SetParent(cat, false);
    agent = pointer->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 1.0f;
    navigator = pointer->AddComponent<QuestNavigator>();
    quest = AddQuest<ScriptedQuest>("Quest");
    questList = world.CreateObject("Quests")->AddComponent<QuestManager>();
    questList->quests = {quest};
    questList->SetEnabled(false);  // its events are raised by hand
    testsupport::InjectWith(*navigator, questList);
    quest->transform().SetPosition({0.0f, 0.0f, 20.0f});
    world.Step(kFrame);  // first run: subscribes, then hides
  }

  // Activates the quest as the manager does, then lays a route in place of the planned one.
  void ActivateAlong(std::vector<glm::vec3> corners) {
    quest->SetupQuest();
    questList->onQuestActivated.Raise(quest);
    navigator->path.corners = std::move(corners);
  }
  void CatAt(const glm::vec3& p) {
    cat->SetPosition(p);
    world.Step(kFrame);
  }
  // Where the arrow shows: its backward axis.
  glm::vec3 Pointing() const { return -navigator->transform().forward(); }
  bool Visible() const { return navigator->gameObject().activeSelf(); }

  engine::Transform* cat = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  QuestNavigator* navigator = nullptr;
  QuestManager* questList = nullptr;
  ScriptedQuest* quest = nullptr;
};

TEST_F(Pointer, HiddenUntilSetUpThenAimsStraightAtTheQuestOnATwoCornerRoute) {
  EXPECT_FALSE(Visible());
  ActivateAlong({{0, 0, 0}, {0, 0, 20}});
  CatAt({10.0f, 0.0f, 0.0f});
  EXPECT_TRUE(Visible());
  EXPECT_EQ(navigator->pathIndex, 1);
  const glm::vec3 toQuest = glm::normalize(glm::vec3(-10.0f, 0.0f, 20.0f));
  EXPECT_GT(glm::dot(Pointing(), toQuest), 0.999f);
}

TEST_F(Pointer, ACornerIsPassedOnlyWithinTheStoppingDistanceOnTheGround) {
  ActivateAlong({{0, 0, 0}, {0, 0, 10}, {8, 0, 10}, {8, 0, 20}});
  CatAt({0.0f, 0.0f, 1.0f});  // corner 1 straight ahead along z, 9 m off: not reached
  EXPECT_EQ(navigator->pathIndex, 1);
  CatAt({0.5f, 3.0f, 9.6f});  // under it, 3 m lower: reached (at most one corner a frame)
  EXPECT_EQ(navigator->pathIndex, 2);
  EXPECT_GT(glm::dot(Pointing(), glm::normalize(glm::vec3(7.5f, -3.0f, 0.4f))), 0.999f) << "aims at corner 2";
  CatAt({8.0f, 0.0f, 10.5f});
  EXPECT_EQ(navigator->pathIndex, 3);
  CatAt({8.0f, 0.0f, 19.5f});
  EXPECT_EQ(navigator->pathIndex, 3) << "the last corner is never passed: the quest itself is aimed at";
}

TEST_F(Pointer, CompletionHidesAndTheNextSetUpPlansAfresh) {
  ActivateAlong({{0, 0, 0}, {0, 0, 1}, {0, 0, 20}});
  CatAt({0.0f, 0.0f, 0.5f});
  ASSERT_EQ(navigator->pathIndex, 2);
  quest->onQuestComplete.Raise();
  EXPECT_FALSE(Visible());
  ActivateAlong({{0, 0, 0}, {5, 0, 5}, {0, 0, 20}});
  EXPECT_TRUE(Visible());
  EXPECT_EQ(navigator->pathIndex, 1);
}

TEST_F(Pointer, ASkippedOrTakenDownQuestHidesThePointer) {
  ActivateAlong({{0, 0, 0}, {0, 0, 20}});
  CatAt({0.0f, 0.0f, 0.0f});
  quest->TearDownQuest();  // what a skip does to the active quest
  world.Step(kFrame);
  EXPECT_FALSE(Visible());
}

}  // namespace
