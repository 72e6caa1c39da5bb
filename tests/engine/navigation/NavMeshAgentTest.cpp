#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTestGeometry.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;

constexpr float kFrame = 1.0f / 60;

// A 30 x 30 m yard with a 10 m wall across the middle (z = 0) and a house in a corner.
std::vector<glm::vec3> WalledYard(bool secondWall = false) {
  std::vector<glm::vec3> t;
  navtest::AppendBox(t, {-15, -0.2f, -15}, {15, 0, 15});
  navtest::AppendBox(t, {-5, 0, -0.25f}, {5, 2, 0.25f});
  navtest::AppendBox(t, {8, 0, 8}, {12, 3, 12});
  if (secondWall) navtest::AppendBox(t, {-2, 0, -12}, {-1.5f, 2, -8});
  return t;
}

// Whether the step from a to b goes through the wall across the middle.
bool CrossesWall(const glm::vec3& a, const glm::vec3& b) {
  if ((a.z < -0.25f && b.z < -0.25f) || (a.z > 0.25f && b.z > 0.25f)) return false;
  return std::fabs(a.x) < 5.0f || std::fabs(b.x) < 5.0f;
}

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.Get<engine::NavMesh>().Build(WalledYard())); }

  NavMeshAgent* Spawn(const glm::vec3& at) {
    engine::GameObject* object = world.CreateObject("Dog");
    object->transform().SetPosition(at);
    return object->AddComponent<NavMeshAgent>();
  }

  // Steps until the agent has come to rest at the end of its path (or time runs out),
  // checking every frame that it keeps to its speed and never goes through the wall.
  void WalkToRest(NavMeshAgent& agent, float seconds, const std::function<void(int)>& eachFrame = {}) {
    glm::vec3 previous = agent.transform().position();
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      world.Step(kFrame);
      if (eachFrame) eachFrame(frame);
      const glm::vec3 now = agent.transform().position();
      ASSERT_FALSE(CrossesWall(previous, now))
          << "frame " << frame << " from " << previous.x << "," << previous.z << " to " << now.x << "," << now.z;
      ASSERT_LE(glm::length(agent.velocity()), agent.speed * 1.01f);
      previous = now;
      if (agent.remainingDistance() <= agent.stoppingDistance + 1e-4f && glm::length(agent.velocity()) == 0) return;
    }
    FAIL() << "still walking after " << seconds << " s";
  }

  engine::World world;
};

TEST_F(NavMeshAgentTest, WalksRoundTheWallAndArrives) {
  NavMeshAgent* agent = Spawn({0, 0, -4});
  ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  bool wentRound = false;
  WalkToRest(*agent, 20, [&](int) { wentRound |= std::fabs(agent->transform().position().x) > 5; });
  EXPECT_TRUE(wentRound);
  EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(0, 0, 4)), 0.05f);
  EXPECT_EQ(agent->nextPosition(), agent->transform().position());
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), 0, 1e-4f);
}

TEST_F(NavMeshAgentTest, SpeedsUpAtItsAccelerationAndHaltsAtTheStoppingDistance) {
  NavMeshAgent* agent = Spawn({-10, 0, -8});
  agent->stoppingDistance = 1.5f;
  ASSERT_TRUE(agent->SetDestination({10, 0, -8}));
  for (int i = 0; i < 15; ++i) world.Step(kFrame);  // a quarter of a second
  EXPECT_NEAR(glm::length(agent->velocity()), agent->acceleration * 0.25f, 0.2f);
  // It wants its top speed at once, along +x.
  EXPECT_NEAR(agent->desiredVelocity().x, agent->speed, 1e-3f);
  EXPECT_NEAR(glm::length(agent->desiredVelocity()), agent->speed, 1e-3f);
  WalkToRest(*agent, 15);
  EXPECT_NEAR(agent->transform().position().x, 10 - 1.5f, 0.05f);
  EXPECT_EQ(agent->desiredVelocity(), glm::vec3(0));
}

TEST_F(NavMeshAgentTest, AnAgentThatOnlyPlansLeavesItsObjectAlone) {
  NavMeshAgent* agent = Spawn({0, 0, -4});
  agent->updatePosition = false;
  agent->updateRotation = false;
  ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
  const std::vector<glm::vec3> corners = agent->path().corners;
  ASSERT_GE(corners.size(), 3u);
  for (int i = 0; i < 30; ++i) world.Step(kFrame);

  EXPECT_EQ(agent->transform().position(), glm::vec3(0, 0, -4));
  EXPECT_EQ(agent->transform().rotation(), engine::Quat::Identity());
  EXPECT_EQ(agent->steeringTarget(), corners[1]);
  const glm::vec3 firstLeg = glm::normalize(corners[1] - corners[0]);
  const glm::vec3 desired = agent->desiredVelocity();
  EXPECT_GT(glm::length(desired), 1.0f);
  EXPECT_GT(glm::dot(glm::normalize(desired), firstLeg), 0.999f);
  // The simulated position has gone along the first leg.
  const glm::vec3 travelled = agent->nextPosition() - corners[0];
  EXPECT_GT(glm::length(travelled), 0.5f);
  EXPECT_GT(glm::dot(glm::normalize(travelled), firstLeg), 0.999f);

  // The game's body lags behind: pull the simulation back to it and plan from there.
  agent->SetNextPosition({0, 0, -4});
  EXPECT_LT(glm::distance(agent->nextPosition(), glm::vec3(0, 0, -4)), 0.01f);
  EXPECT_LT(glm::distance(agent->path().corners.front(), glm::vec3(0, 0, -4)), 0.01f);
}

TEST_F(NavMeshAgentTest, BodyThatFollowsAPlanningAgentGetsRoundTheWall) {
  // The game moves the body itself, towards the agent's steering target, and tells the
  // agent where the body is before each plan.
  NavMeshAgent* agent = Spawn({0, 0, -4});
  agent->updatePosition = false;
  engine::Transform& body = agent->transform();
  const glm::vec3 goal{0, 0, 4};
  for (int frame = 0; frame < 20 * 60 && glm::distance(body.position(), goal) > 0.1f; ++frame) {
    agent->SetNextPosition(body.position());
    ASSERT_TRUE(agent->SetDestination(goal));
    const glm::vec3 toTarget = agent->steeringTarget() - body.position();
    const glm::vec3 before = body.position();
    const float step = std::min(glm::length(toTarget), 2.0f * kFrame);
    if (step > 0) body.SetPosition(before + glm::normalize(toTarget) * step);
    ASSERT_FALSE(CrossesWall(before, body.position())) << "frame " << frame;
    world.Step(kFrame);
  }
  EXPECT_LT(glm::distance(body.position(), goal), 0.1f);
}

// The one-plan calls end where the calls they stand for end, plan for plan.
void ExpectSamePlan(const NavMeshAgent& one, const NavMeshAgent& other) {
  EXPECT_EQ(one.path().corners, other.path().corners);
  EXPECT_EQ(one.pathStatus(), other.pathStatus());
  EXPECT_EQ(one.destination(), other.destination());
  EXPECT_EQ(one.nextPosition(), other.nextPosition());
  EXPECT_EQ(one.steeringTarget(), other.steeringTarget());
  EXPECT_EQ(one.desiredVelocity(), other.desiredVelocity());
}

// The body is the agents' own object, which a planning agent leaves where it stands while
// its simulation runs ahead; each one-plan call is given a path planned from the body (which
// it may take as it is), from elsewhere (which it must not), or none.
TEST_F(NavMeshAgentTest, SetDestinationFromIsSetNextPositionAndSetDestinationInOnePlan) {
  NavMeshAgent* twoCalls = Spawn({0, 0, -4});
  NavMeshAgent* fromTheBody = Spawn({0, 0, -4});
  NavMeshAgent* fromElsewhere = Spawn({0, 0, -4});
  NavMeshAgent* unplanned = Spawn({0, 0, -4});
  NavMeshAgent* elsewhere = Spawn({-10, 0, -10});
  const std::vector<NavMeshAgent*> oneCall = {fromTheBody, fromElsewhere, unplanned};
  for (NavMeshAgent* agent : {twoCalls, fromTheBody, fromElsewhere, unplanned}) {
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
  }
  const glm::vec3 body = twoCalls->transform().position();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    const glm::vec3 goal{-3.0f + 3.0f * static_cast<float>(round), 0, 6};
    engine::NavMeshPath fromBody, fromThere;
    ASSERT_TRUE(fromTheBody->CalculatePath(goal, fromBody));
    ASSERT_TRUE(elsewhere->CalculatePath(goal, fromThere));
    ASSERT_TRUE(twoCalls->SetDestination(goal));
    twoCalls->SetNextPosition(body);
    ASSERT_TRUE(fromTheBody->SetDestinationFrom(body, goal, &fromBody));
    ASSERT_TRUE(fromElsewhere->SetDestinationFrom(body, goal, &fromThere));
    ASSERT_TRUE(unplanned->SetDestinationFrom(body, goal));
    for (NavMeshAgent* agent : oneCall) ExpectSamePlan(*twoCalls, *agent);
  }
  EXPECT_FALSE(unplanned->SetDestinationFrom(body, {500, 0, 500}));
  EXPECT_FALSE(unplanned->hasPath());
}

TEST_F(NavMeshAgentTest, SetPathTakesTheWayCalculatePathFoundAsItsOwn) {
  NavMeshAgent* planning = Spawn({-10, 0, -4});
  NavMeshAgent* given = Spawn({-10, 0, -4});
  for (const glm::vec3 goal : {glm::vec3(0, 0, 4), glm::vec3(10, 3, 10)}) {  // round the wall; onto the roof
    ASSERT_TRUE(planning->SetDestination(goal));
    engine::NavMeshPath path;
    ASSERT_TRUE(given->CalculatePath(goal, path));
    given->SetPath(goal, path);
    ExpectSamePlan(*planning, *given);
    for (int i = 0; i < 90; ++i) world.Step(kFrame);
    EXPECT_EQ(planning->transform().position(), given->transform().position());
  }
  given->SetPath({0, 0, 4}, engine::NavMeshPath{});
  EXPECT_FALSE(given->hasPath());
  EXPECT_EQ(given->velocity(), glm::vec3(0));
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsWayAtItsAngularSpeed) {
  NavMeshAgent* agent = Spawn({-10, 0, -8});  // facing +z
  ASSERT_TRUE(agent->SetDestination({10, 0, -8}));
  for (int i = 0; i < 15; ++i) world.Step(kFrame);
  EXPECT_NEAR(engine::Vec::Angle(agent->transform().forward(), {0, 0, 1}), 120 * 0.25f, 3);
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_LT(engine::Vec::Angle(agent->transform().forward(), {1, 0, 0}), 0.5f);
}

TEST_F(NavMeshAgentTest, StoppedAgentBrakesAndWalksOnWhenReleased) {
  NavMeshAgent* agent = Spawn({-10, 0, -8});
  ASSERT_TRUE(agent->SetDestination({10, 0, -8}));
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  agent->isStopped = true;
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_EQ(agent->velocity(), glm::vec3(0));
  const glm::vec3 halted = agent->transform().position();
  world.Step(kFrame);
  EXPECT_EQ(agent->transform().position(), halted);
  agent->isStopped = false;
  WalkToRest(*agent, 15);
  EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(10, 0, -8)), 0.05f);
}

TEST_F(NavMeshAgentTest, UnreachableTargetTakesTheAgentToTheNearestPoint) {
  NavMeshAgent* agent = Spawn({0, 0, 5});
  ASSERT_TRUE(agent->SetDestination({10, 3, 10}));  // the roof
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  EXPECT_EQ(agent->destination(), glm::vec3(10, 3, 10));
  const glm::vec3 end = agent->path().corners.back();
  WalkToRest(*agent, 20);
  EXPECT_LT(glm::distance(agent->transform().position(), end), 0.05f);
  EXPECT_NEAR(agent->transform().position().y, 0, 0.05f);

  EXPECT_FALSE(agent->SetDestination({500, 0, 500}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), glm::vec3(0));
}

TEST_F(NavMeshAgentTest, MovedByTheGameItPlansAgainFromThere) {
  NavMeshAgent* agent = Spawn({-3, 0, -4});
  ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
  for (int i = 0; i < 20; ++i) world.Step(kFrame);
  agent->transform().SetPosition({3, 0, -2});  // the other side of the gap it was heading for
  WalkToRest(*agent, 20);
  EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(0, 0, 4)), 0.05f);
}

TEST_F(NavMeshAgentTest, RebuiltMeshMakesItPlanAgain) {
  NavMeshAgent* agent = Spawn({-10, 0, -10});
  ASSERT_TRUE(agent->SetDestination({10, 0, -10}));
  world.Step(kFrame);
  ASSERT_TRUE(world.Get<engine::NavMesh>().Build(WalledYard(true)));  // a wall across its way
  bool wentRound = false;
  // The new wall spans x -2..-1.5, z -12..-8; the agent keeps about its radius clear.
  WalkToRest(*agent, 20, [&](int) {
    const glm::vec3 p = agent->transform().position();
    ASSERT_FALSE(p.x > -2.15f && p.x < -1.35f && p.z > -12.15f && p.z < -7.85f) << p.x << "," << p.z;
    wentRound |= p.z < -12.15f || p.z > -7.85f;
  });
  EXPECT_TRUE(wentRound);
  EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(10, 0, -10)), 0.05f);
}

TEST_F(NavMeshAgentTest, WarpLandsOnTheMeshOrRefuses) {
  NavMeshAgent* agent = Spawn({-10, 0, -10});
  ASSERT_TRUE(agent->SetDestination({10, 0, -10}));
  EXPECT_FALSE(agent->Warp({10, 1.5f, 10}));  // inside the house
  EXPECT_EQ(agent->transform().position(), glm::vec3(-10, 0, -10));
  EXPECT_TRUE(agent->hasPath());
  ASSERT_TRUE(agent->Warp({6, 0.2f, 6}));
  EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(6, 0, 6)), 0.01f);
  EXPECT_EQ(agent->nextPosition(), agent->transform().position());
  EXPECT_FALSE(agent->hasPath());
}

// A strip of dear area across the yard's open half, with a cheap gap at one end: an agent
// that weighs areas goes round by the gap, in its own plans and in the reachability test.
TEST(NavMeshAgentAreaTest, PlansByItsOwnAreaCosts) {
  engine::World world;
  std::vector<glm::vec3> ground;
  navtest::AppendBox(ground, {-15, -0.2f, -15}, {15, 0, 15});
  const auto box = [](float x0, float x1, float z0, float z1, int area) {
    return engine::NavMeshAreaBox{{glm::vec2{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, -1, 1, area};
  };
  ASSERT_TRUE(world.Get<engine::NavMesh>().Build(ground, {}, {box(-2, 2, -15, 15, 1), box(-2, 2, 8, 10, 2)}));
  const glm::vec3 from{-8, 0, -4}, to{8, 0, -4};
  const auto spawn = [&](const char* name) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform().SetPosition(from);
    return object->AddComponent<NavMeshAgent>();
  };
  NavMeshAgent* careful = spawn("Careful");
  careful->SetAreaCost(1, 20);
  NavMeshAgent* plain = spawn("Plain");

  engine::NavMeshPath test;
  ASSERT_TRUE(careful->CalculatePath(to, test));
  EXPECT_GE(test.corners.size(), 4u) << "to the gap and back";
  ASSERT_TRUE(careful->SetDestination(to));
  EXPECT_EQ(careful->path().corners.size(), test.corners.size());
  ASSERT_TRUE(plain->SetDestination(to));
  EXPECT_EQ(plain->path().corners.size(), 2u) << "straight over";
}

}  // namespace
