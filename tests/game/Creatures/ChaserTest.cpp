// The rival cat and the goat from their real templates, on a navigation mesh over the test
// ground, chasing a player's cat built as the game builds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "game/creatures/CatAI.h"
#include "game/creatures/GoatAI.h"
#include "game/player/Player.h"
#include "tests/game/Creatures/CreatureWorld.h"

namespace creaturetest {
namespace {

// A crate too high for any agent: its top is an island of the mesh.
constexpr glm::vec3 kCrate{8, 0.75f, 0};
constexpr glm::vec3 kOnTheCrate{8, 1.5f, 0};

class ChaseWorld : public CreatureWorld {
 protected:
  void SetUp() override {
    CreatureWorld::SetUp();
    Place({0, 0, -20});  // out of every creature's way until a test brings it
    auto* player = cat->gameObject().AddComponent<Player>();
    player->controller = cat;
    reasons = cat->onCatDieReason.Connect(this, 1, [this](const std::string& reason) { heard.push_back(reason); });
  }

  // Solid static boxes; the mesh is built over them and the ground once they all stand.
  void Block(const glm::vec3& center, const glm::vec3& size) {
    engine::GameObject* o = world.CreateObject("Block");
    o->transform().SetPosition(center);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  void BuildMesh() { ASSERT_TRUE(world.Get<engine::NavMesh>().BuildFromScene()); }

  // A goat at home with the crate beside it; the cat has just come into its volume there.
  GoatAI* GoatMeetingTheCatBesideTheCrate(const glm::vec3& home) {
    Block(kCrate, {2, 1.5f, 2});
    BuildMesh();
    GoatAI* goat = Spawn<GoatAI>("Goat", home);
    Step();
    Place({6.5f, 0, 0});
    return goat;
  }

  // Steps until done() holds or the time runs out; the seconds it took.
  template <class F>
  float StepUntil(F done, float limit) {
    float t = 0;
    while (!done() && t < limit) {
      Step();
      t += cattest::kDt;
    }
    return t;
  }

  std::vector<std::string> heard;  // the death reasons the player's cat gave
  engine::Connection reasons;
};

TEST_F(ChaseWorld, TheRivalFightsOneFightUntilThePlayerIsOutOfReach) {
  Block(kCrate, {2, 1.5f, 2});
  BuildMesh();
  Place({0, 0, 10});
  CatAI* rival = Spawn<CatAI>("RivalCat", {0, 0, 6.5f});
  Step(3);
  ASSERT_TRUE(rival->process.IsRunning());
  EXPECT_EQ(rival->player.get(), cat->GetComponent<Player>());
  EXPECT_EQ(rival->controller->target.get(), rival->player.get());
  EXPECT_EQ(cat->target.get(), rival) << "the player can strike back";
  const auto fight = rival->process.control();

  Place({0, 0, -10});  // out of the volume: the fight goes on
  Step(2);
  EXPECT_EQ(cat->target.get(), nullptr);
  EXPECT_TRUE(rival->process.IsRunning());
  Place(rival->transform().position() + glm::vec3(0, 0, 2));  // and back in
  Step(2);
  EXPECT_EQ(rival->process.control(), fight) << "no second fight";
  EXPECT_EQ(cat->target.get(), rival) << "a player who comes back can strike again";

  Place(kOnTheCrate);
  Step(3);
  EXPECT_FALSE(rival->process.IsRunning());
  EXPECT_EQ(rival->player.get(), nullptr);
  EXPECT_EQ(rival->controller->xInput, 0);
  EXPECT_EQ(rival->controller->yInput, 0);
  EXPECT_FALSE(rival->controller->attacking);
}

struct ReachCase {
  const char* name;
  float distance;
  bool attacks;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class RivalReach : public ChaseWorld, public testing::WithParamInterface<ReachCase> {};

TEST_P(RivalReach, StrikesOnlyWhenThePlayerIsWellWithinReach) {
  BuildMesh();
  CatAI* rival = Spawn<CatAI>("RivalCat", {0, 0, 0});
  Step();
  Place({0, 0, GetParam().distance});
  Step();  // the fight starts in the physics step; its next step ends the frame
  ASSERT_TRUE(rival->process.IsRunning());
  EXPECT_EQ(rival->controller->IsStriking(), GetParam().attacks) << "the strike begins in the same frame";
}

INSTANTIATE_TEST_SUITE_P(Rival, RivalReach,
                         testing::Values(ReachCase{"Close", 0.6f, true}, ReachCase{"AtTheEdgeOfReach", 0.95f, false},
                                         ReachCase{"JustOutOfReach", 1.3f, false}, ReachCase{"Far", 3.0f, false}),
                         cattest::kCaseName);

TEST_F(ChaseWorld, TheRivalSteersForThePathsNextCornerNotStraightAtThePlayer) {
  Block({-1.5f, 1, 2}, {5, 2, 0.3f});  // a wall between them, its end to the rival's right
  BuildMesh();
  CatAI* rival = Spawn<CatAI>("RivalCat", {0, 0, 0});
  Step();
  Place({0, 0, 3.5f});  // straight ahead
  Step();
  ASSERT_TRUE(rival->process.IsRunning());
  EXPECT_GT(rival->controller->xInput, 0.2f) << "turning right, round the wall's end";
  EXPECT_GT(rival->controller->yInput, 0);
}

TEST_F(ChaseWorld, TheRivalsFatalBlowKillsThePlayerWithItsReason) {
  BuildMesh();
  Spawn<CatAI>("RivalCat", {0, 0, 0});
  cat->ReceiveDamage(cat->maxHealth - 1, cattest::kTestDeath);
  heard.clear();
  Step();
  Place({0, 0, 0.6f});
  StepUntil([&] { return !cat->IsAlive(); }, 3);
  ASSERT_FALSE(cat->IsAlive()) << "the rival's strike killed it";
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], "Beaten by the rival cat");
}

TEST_F(ChaseWorld, TheRivalClosesInAndStandsStillWhileItStrikes) {
  BuildMesh();
  CatAI* rival = Spawn<CatAI>("RivalCat", {0, 0, 0});
  Step();
  Place({0, 0, 3});
  StepUntil([&] { return rival->controller->IsStriking(); }, 5);
  ASSERT_TRUE(rival->controller->IsStriking()) << "it comes within reach and strikes";
  const glm::vec3 struckFrom = rival->transform().position();
  EXPECT_LT(engine::Vec::Distance(struckFrom, cat->transform().position()), cat->normalAttackDistance)
      << "within the player's reach";
  Step(static_cast<int>(CatAI::kStrikeRecovery / cattest::kDt));
  EXPECT_LT(engine::Vec::Distance(rival->transform().position(), struckFrom), 0.01f) << "still, while it struck";
}

TEST_F(ChaseWorld, ABeatenRivalAnnouncesNoFatalBlow) {
  BuildMesh();
  CatAI* rival = Spawn<CatAI>("RivalCat", {0, 0, 0});
  cat->ReceiveDamage(cat->maxHealth - 1, cattest::kTestDeath);
  Step();
  rival->ReceiveDamage(1000);
  heard.clear();
  Place({0, 0, 0.6f});
  Step(60);
  EXPECT_TRUE(heard.empty()) << heard.front();
  EXPECT_TRUE(cat->IsAlive());
}

TEST_F(ChaseWorld, APlayerWhoStrikesWhenTheRivalIsCloseWinsTheFight) {
  BuildMesh();
  CatAI* rival = Spawn<CatAI>("RivalCat", {0, 0, 0});
  Step();
  Place({0, 0, 3});
  float t = 0;
  for (; t < 60 && rival->controller->IsAlive() && cat->IsAlive(); t += cattest::kDt) {
    const bool close = engine::Vec::Distance(cat->transform().position(), rival->transform().position()) < 0.9f;
    cat->ApplyInput(0, 0, false, false, close && !cat->IsStriking());
    Step();
  }
  EXPECT_FALSE(rival->controller->IsAlive()) << "after " << t << " s";
  EXPECT_TRUE(cat->IsAlive());
  EXPECT_GT(cat->currentHealth, cat->maxHealth / 2) << "the rival hits less hard and is beaten first";
}

TEST_F(ChaseWorld, ADeadRivalIsSwitchedOffAndItsFightGoesOn) {
  BuildMesh();
  CatAI* rival = Spawn<CatAI>("RivalCat", {0, 0, 0});
  Step();
  Place({0, 0, 2.5f});
  Step();
  rival->ReceiveDamage(1000);
  EXPECT_FALSE(rival->controller->IsAlive());
  Step(5);  // into the death state
  EXPECT_FALSE(rival->enabled());
  EXPECT_TRUE(rival->process.IsRunning());
}

struct CatchCase {
  const char* name;
  float health;
};
void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class GoatCatch : public ChaseWorld, public testing::WithParamInterface<CatchCase> {};

TEST_P(GoatCatch, KillsAStillCatAtAnyHealthAndStaysThere) {
  BuildMesh();
  GoatAI* goat = Spawn<GoatAI>("Goat", {0, 0, 0});
  cat->ReceiveDamage(cat->maxHealth - GetParam().health, cattest::kTestDeath);
  heard.clear();
  Step();
  Place({0, 0, 4.5f});
  StepUntil([&] { return !cat->IsAlive(); }, 5);
  ASSERT_FALSE(cat->IsAlive());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], "Caught by the goat");
  const float reach = engine::Vec::Distance(goat->transform().position(), cat->transform().position());
  EXPECT_LT(reach, GoatAI::kKillDistance);
  EXPECT_GT(reach, 1.5f) << "caught as it comes within the kill distance, not closer";
  EXPECT_FALSE(goat->IsChasing());
  EXPECT_FALSE(goat->escaped);
  const glm::vec3 where = goat->transform().position();
  Step(60);
  EXPECT_LT(engine::Vec::Distance(goat->transform().position(), where), 0.3f) << "no walk home";
  EXPECT_FLOAT_EQ(goat->animator->GetFloat("WalkY"), 0);
}

INSTANTIATE_TEST_SUITE_P(Goat, GoatCatch, testing::Values(CatchCase{"FullHealth", 65}, CatchCase{"AlmostDead", 1}),
                         cattest::kCaseName);

TEST_F(ChaseWorld, AfterARevivalTheGoatWalksHomeAndChasesTheCatAnewFromThere) {
  BuildMesh();
  GoatAI* goat = Spawn<GoatAI>("Goat", {0, 0, 0});
  Step();
  Place({0, 0, 4.5f});
  StepUntil([&] { return !cat->IsAlive(); }, 5);
  ASSERT_FALSE(cat->IsAlive());
  Step(60);
  cat->Revive();
  StepUntil([&] { return goat->IsChasing(); }, 0.5f);
  EXPECT_FALSE(goat->IsChasing()) << "not straight at the cat it just caught";
  StepUntil([&] { return goat->IsReached(); }, 10);
  ASSERT_TRUE(goat->IsReached()) << "home";
  StepUntil([&] { return goat->IsChasing(); }, 1);
  EXPECT_TRUE(goat->IsChasing()) << "the cat is still in its reach: a new chase, whose escape can count";
}

TEST_F(ChaseWorld, ComingBackDuringAChaseStartsNoSecondChase) {
  BuildMesh();
  GoatAI* goat = Spawn<GoatAI>("Goat", {0, 0, 0});
  Step();
  Place({0, 0, 4.5f});
  Step(5);
  Place({0, 0, 15});  // out of the volume, and back in while the chase runs
  Step(2);
  Place(goat->transform().position() + glm::vec3(0, 0, 4));
  StepUntil([&] { return !cat->IsAlive(); }, 5);
  ASSERT_FALSE(cat->IsAlive());
  EXPECT_FALSE(goat->IsChasing());
  EXPECT_FALSE(goat->escaped) << "a second chase would find the cat gone and take it for an escape";
}

TEST_F(ChaseWorld, AGoatThatLosesTheCatWalksHomeAndHasEscapedForGood) {
  const glm::vec3 home{2, 0, 0};
  GoatAI* goat = GoatMeetingTheCatBesideTheCrate(home);
  Step(20);
  ASSERT_TRUE(goat->IsChasing());
  Place(kOnTheCrate);
  Step(2);
  EXPECT_TRUE(goat->escaped);
  EXPECT_FALSE(goat->IsChasing());
  EXPECT_EQ(goat->catController.get(), nullptr);
  StepUntil([&] { return goat->IsReached(); }, 10);
  EXPECT_TRUE(goat->IsReached()) << "home";
  EXPECT_TRUE(cat->IsAlive());

  Place({0, 0, -20});
  Step(2);
  Place(home + glm::vec3(0, 0, 3));  // back in its reach and caught at last: the escape still counts
  StepUntil([&] { return !cat->IsAlive(); }, 5);
  EXPECT_FALSE(cat->IsAlive());
  EXPECT_TRUE(goat->escaped);
}

// A chase that starts on the way home is the goat's only task: the walk home does not pull
// it home while it chases, nor after it has caught the cat.
TEST_F(ChaseWorld, AChaseOnTheWayHomeEndsTheWalkHome) {
  const glm::vec3 home{2, 0, 0};
  GoatAI* goat = GoatMeetingTheCatBesideTheCrate(home);
  Step(2);
  Place(home + glm::vec3(0, 0, 12));  // leads the goat away from home
  Step(75);
  ASSERT_TRUE(goat->IsChasing());
  Place(kOnTheCrate);
  Step(5);
  ASSERT_TRUE(goat->escaped) << "on its way home";
  Place({0, 0, -20});
  Step(2);
  Place(goat->transform().position() + glm::vec3(0, 0, 4));
  StepUntil([&] { return !cat->IsAlive(); }, 5);
  ASSERT_FALSE(cat->IsAlive());
  const glm::vec3 where = goat->transform().position();
  ASSERT_GT(engine::Vec::Distance(where, home), GoatAI::kHomeDistance + 0.5f);
  Step(60);
  EXPECT_LT(engine::Vec::Distance(goat->transform().position(), where), 0.3f) << "it stays where it caught the cat";
  EXPECT_FLOAT_EQ(goat->animator->GetFloat("WalkY"), 0);
}

}  // namespace
}  // namespace creaturetest
