// Pedestrians: walking to a destination, being knocked down by cars, and being replaced
// once the player is far away.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TrafficWorld.h"
#include "game/traffic/pedestrians/PedestrianSpawner.h"
#include "game/traffic/pedestrians/WalkerSurroundings.h"
#include "support/InjectWith.h"

namespace traffictest {
namespace {

// Puts walkers into a small stepped world and checks where they stand and what state they are in
// after a set time. The fixtures build on TrafficWorld, whose Pedestrian helper fixes the walking
// speed at 1 unit a second, so the waits and distances can be worked out by hand: Seconds(1) is 50
// steps of 0.02 s. The knock-down tests share one order: place a car 4 units off, switch its
// driver off, let 20 steps pass, then set its velocity. Flat drops the height, so distances that
// go through it are measured over the ground.
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

using PedestrianWalk = TrafficWorld;

// Six units at 1 unit a second cannot be done after the first second, but are within stopDistance
// by the sixth, so the two checks of reachedDestination bracket the arrival.
TEST_F(PedestrianWalk, WalksToItsDestinationAndFacesIt) {
  PedestrianController* walker = Pedestrian({0, 0, 0});
  Step();
  walker->SetDestination({6, 0, 0});
  Seconds(1);
  EXPECT_FALSE(walker->reachedDestination);
  const glm::vec3 facing = walker->transform().forward();
  EXPECT_NEAR(facing.x, 1, 0.02f) << "turned towards the destination";
  Seconds(5);
  EXPECT_TRUE(walker->reachedDestination);
  const float left = glm::length(Flat(walker->transform().position()) - glm::vec2(6, 0));
  EXPECT_LT(left, walker->stopDistance);
  // The lower bound catches a walker that goes on towards the exact point. A step covers 0.02
  // units, so 0.1 allows about five steps beyond the stopping distance.
  EXPECT_GT(left, walker->stopDistance - 0.1f) << "stops as soon as it is within reach";
}

TEST_F(PedestrianWalk, OneStandingOnItsDestinationTakesNoStepAndKeepsWaiting) {
  PedestrianController* walker = Pedestrian({3, 0, 3});
  Step(20);
  const glm::vec3 at = walker->rb->position();
  // The target is read from the body itself, so the distance to it is exactly zero and there is no
  // direction to walk in. The position is then compared without tolerance: even a tiny drift
  // fails.
  walker->SetDestination(at);
  Step(50);
  EXPECT_FALSE(walker->reachedDestination);
  EXPECT_EQ(walker->rb->position(), at);
}

TEST_F(PedestrianWalk, OutOfSightItStandsStillAndWalksOnWhenSeen) {
  PedestrianController* walker = Pedestrian({0, 0, 0});
  Step();
  walker->SetDestination({0, 0, 10});
  walker->OnBecameInvisible();
  Seconds(1);
  // A walker in sight would have covered about 1 unit in this second. The same second after
  // OnBecameVisible must bring more than 0.8, which also shows that the destination was kept while
  // it stood still.
  EXPECT_LT(glm::length(Flat(walker->transform().position())), 1e-3f);
  walker->OnBecameVisible();
  Seconds(1);
  EXPECT_GT(walker->transform().position().z, 0.8f);
}

// The walker starts at z = -2, outside the route between z = 0 and z = 4, and gets no
// SetDestination from the test: its targets come from the navigator. The 700 steps are 14 s,
// enough for the way out and the turn.
TEST_F(PedestrianWalk, ANavigatorWalksTheRouteOnAndBack) {
  Waypoint* a = Node("A", {0, 0, 0}, 0, 0);
  Waypoint* b = Node("B", {0, 0, 4}, 0, 0);
  Chain(a, b);
  PedestrianController* walker = Pedestrian({0.5f, 0, -2}, a);
  float farthest = 0;
  bool cameBack = false;
  for (int i = 0; i < 700; ++i) {
    Step();
    const float z = walker->transform().position().z;
    farthest = std::max(farthest, z);
    // Being below 1.1 counts only once the walker has been beyond 2.9, otherwise the way out from
    // z = -2 would already pass as coming back.
    if (farthest > 2.9f && z < 1.1f) cameBack = true;
  }
  EXPECT_GT(farthest, 2.9f) << "reached the far node";
  EXPECT_TRUE(cameBack) << "turned back at the route's end";
}

struct KnockCase {
  const char* name;
  const char* tag;
  bool knocksDown;
  bool solid = false;  // the pedestrian's capsule
};
void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.name; }

class PedestrianKnockDown : public TrafficWorld, public testing::WithParamInterface<KnockCase> {};

// The car's shell reaches 1.9 ahead of its centre, so from z = -4 its front stands at -2.1 and the
// capsule's near side at -0.26. The gap of 1.84 takes roughly half a second at 4 units a second,
// well within the second that follows.
TEST_P(PedestrianKnockDown, OnlyACarKnocksAPedestrianDown) {
  const KnockCase& c = GetParam();
  int announced = 0;
  PedestrianController* walker = Pedestrian({0, 0, 0}, nullptr, c.solid);
  engine::Connection counting = walker->onKnockedDown.Connect(this, 1, [&](PedestrianController*) { ++announced; });
  Step(5);
  TrafficAI* car = Car("Car", {0, 0, -4}, 0, c.tag);
  car->SetEnabled(false);  // pushed, not driven
  Step(20);
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 4});
  Seconds(1);
  // Ends the subscription, so the number announced covers the time up to here and not the lying
  // that follows.
  counting.Reset();
  EXPECT_EQ(!walker->isAlive, c.knocksDown);
  EXPECT_EQ(announced, c.knocksDown ? 1 : 0);
  auto* animator = walker->GetComponent<engine::Animator>();
  // The Death clip lasts 0.5 s, but the test animator leaves that state only on the GetUp trigger,
  // so a walker that is still down must be found in it.
  Seconds(1.6f);
  EXPECT_EQ(animator->IsInState("Death"), c.knocksDown);
  auto* capsule = walker->GetComponent<engine::CapsuleCollider>();
  EXPECT_EQ(!capsule->enabled(), c.knocksDown) << "lies without collision";
  // With its capsule off, nothing would hold a dynamic body up against gravity, so a solid walker
  // has to turn kinematic when it falls. The solid one hit by an untagged car stays dynamic: false
  // || !true is false.
  EXPECT_EQ(walker->rb->isKinematic(), c.knocksDown || !c.solid);
  if (c.knocksDown) {
    const glm::vec3 up = walker->transform().up();
    EXPECT_NEAR(up.y, 1, 1e-3f) << "turned upright on the spot";
  }
}

// Both kinds of body are tried with a car's tag and without one, since a trigger and a solid
// capsule report their contacts in different ways. Rows that leave out the last value use the
// trigger.
INSTANTIATE_TEST_SUITE_P(Tags, PedestrianKnockDown,
                         testing::Values(KnockCase{"TrafficCar", "TrafficAI", true},
                                         KnockCase{"OtherVehicle", "CarAI", true}, KnockCase{"Player", "Player", false},
                                         KnockCase{"Untagged", "", false},
                                         KnockCase{"TrafficCarIntoASolidPedestrian", "TrafficAI", true, true},
                                         KnockCase{"UntaggedIntoASolidPedestrian", "", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Between two looks a walker reads what it saw where it is now (WalkerSurroundings).
TEST_F(PedestrianWalk, BetweenLooksWhatIsGoneOrOutOfReachNoLongerCounts) {
  PedestrianController* walker = Pedestrian({0, 0, 0});
  Step();
  engine::GameObject* bowl = world.CreateObject("Bowl");
  bowl->transform().SetPosition({0, 0.15f, 1});
  bowl->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.35f, 0.6f});
  WalkerSurroundings surroundings;
  // Each count asks the same surroundings object, and the world is not stepped until the bowl is
  // destroyed. The changes in between must therefore show up without any time passing for a new
  // look.
  const auto counted = [&] {
    return surroundings.Near(walker->gameObject(), walker->transform().position(), 0.26f, 1.7f).size();
  };
  ASSERT_EQ(counted(), 1u) << "seen at the look";
  bowl->SetActive(false);
  EXPECT_EQ(counted(), 0u) << "switched off";
  bowl->SetActive(true);
  EXPECT_EQ(counted(), 1u);
  // The bowl is 0.6 deep, so its near face is now 2.9 from the walker instead of 0.7.
  bowl->transform().SetPosition({0, 0.15f, 3.2f});  // past the steering's reach, within the look's
  EXPECT_EQ(counted(), 0u) << "out of reach";
  bowl->transform().SetPosition({0, 0.15f, 1});
  EXPECT_EQ(counted(), 1u) << "back within reach";
  world.Destroy(bowl);
  Step();
  EXPECT_EQ(counted(), 0u) << "destroyed";
}

struct AvoidCase {
  const char* name;
  // One walker is made for each pair, and the index ties it to its destination later on.
  std::vector<std::pair<glm::vec3, glm::vec3>> walks;  // from, to
  bool cat;                                            // the cat sits at (0, 0, 5)
  bool bowl;                                           // a bowl stands at (0, 0, 5)
};
void PrintTo(const AvoidCase& c, std::ostream* os) { *os << c.name; }

class PedestrianAvoidance : public TrafficWorld, public testing::WithParamInterface<AvoidCase> {};

// Seen from above: how far apart a walker's capsule and a box are (negative: overlapping).
float Gap(const glm::vec3& walker, float radius, const engine::Bounds& box) {
  // Clamping the walker's centre to the box gives the nearest point of the box. At (0.7, 5) beside
  // the bowl, whose side is at x = 0.3, that is 0.4 away, and less the radius of 0.26 the gap is
  // 0.14. A centre inside the box is its own nearest point, so the result is then -radius however
  // deep it is.
  const glm::vec2 at = Flat(walker);
  return glm::length(glm::clamp(at, Flat(box.min()), Flat(box.max())) - at) - radius;
}

TEST_P(PedestrianAvoidance, WalkersStepAsideAndNeverOverlapAnythingOrEachOther) {
  const AvoidCase& c = GetParam();
  std::vector<engine::Collider*> things;
  if (c.cat) {
    engine::GameObject* cat = world.CreateObject("Cat");
    cat->tag = "Player";
    cat->transform().SetPosition({0, 0, 5});
    auto* body = cat->AddComponent<engine::CapsuleCollider>();
    body->SetRadius(0.25f);
    body->SetHeight(0.9f);
    body->SetDirection(2);
    body->SetCenter({0, 0.3f, 0});
    things.push_back(body);
  }
  if (c.bowl) {
    engine::GameObject* bowl = world.CreateObject("Bowl");
    bowl->transform().SetPosition({0, 0.15f, 5});
    auto* box = bowl->AddComponent<engine::BoxCollider>();
    box->SetSize({0.6f, 0.35f, 0.6f});
    things.push_back(box);
  }
  std::vector<PedestrianController*> walkers;
  for (const auto& [from, to] : c.walks) walkers.push_back(Pedestrian(from));
  Step();
  // Destinations are set only after all walkers exist and one step has passed, so that they set
  // off in the same step and meet where the case intends.
  for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->SetDestination(c.walks[i].second);
  float closest = 1e9f;
  // The 20 s are 1000 steps. The longest walk, from z = 14 to z = 1, needs about 13 s in a
  // straight line, which leaves some 7 s for stepping aside and waiting.
  for (int frame = 0; frame < static_cast<int>(20 / kDt); ++frame) {
    Step();
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      const glm::vec3 at = walkers[i]->transform().position();
      for (const engine::Collider* thing : things) closest = std::min(closest, Gap(at, 0.26f, thing->bounds()));
      // Starting at i + 1 measures each pair once and never a walker against itself. Two capsules
      // touch when their centres are two radii, 0.52, apart.
      for (std::size_t j = i + 1; j < walkers.size(); ++j)
        closest = std::min(closest, glm::length(Flat(at - walkers[j]->transform().position())) - 2 * 0.26f);
    }
  }
  // The smallest gap of the whole run is kept, so a single overlapping step fails the case. A
  // hundredth of a unit is allowed for.
  EXPECT_GE(closest, -0.01f) << "walked into something";
  for (const PedestrianController* walker : walkers) EXPECT_TRUE(walker->reachedDestination) << "and got there";
}

// The ways are laid so that walking straight on would collide. In Crossing both reach the origin
// after 5 units, at the same moment; in TwoPastTheCat both come to the cat at z = 5 together, so
// they have to make room for it and for each other.
INSTANTIATE_TEST_SUITE_P(
    Ways, PedestrianAvoidance,
    testing::Values(AvoidCase{"HeadOn", {{{0, 0, 0}, {0, 0, 10}}, {{0.05f, 0, 10}, {0.05f, 0, 0}}}, false, false},
                    AvoidCase{"Crossing", {{{-5, 0, 0}, {5, 0, 0}}, {{0, 0, -5}, {0, 0, 5}}}, false, false},
                    AvoidCase{"ThreeInARow",
                              {{{0, 0, 0}, {0, 0, 12}}, {{0, 0, 12}, {0, 0, 0}}, {{0.3f, 0, 14}, {0.3f, 0, 1}}},
                              false,
                              false},
                    AvoidCase{"PastTheCatSittingInTheWay", {{{0, 0, 0}, {0, 0, 10}}}, true, false},
                    AvoidCase{"PastABowl", {{{0.1f, 0, 0}, {0.1f, 0, 10}}}, false, true},
                    AvoidCase{"TwoPastTheCat", {{{0, 0, 0}, {0, 0, 10}}, {{0, 0, 10}, {0, 0, 0}}}, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The parameter is true for a solid capsule and false for a kinematic trigger.
class PedestrianGettingUp : public TrafficWorld, public testing::WithParamInterface<bool> {};

TEST_P(PedestrianGettingUp, GetsUpAfterAWhileAndWalksOn) {
  const bool solid = GetParam();
  PedestrianController* walker = Pedestrian({0, 0, 0}, nullptr, solid);
  Step(5);
  // The walker is already under way to -x when the car comes. It moves at most 0.4 sideways during
  // the 20 steps and about 0.3 more before the car arrives, still inside the car's half width of
  // 0.85.
  walker->SetDestination({-20, 0, 0});
  TrafficAI* car = Car("Car", {0, 0, -4});
  car->SetEnabled(false);  // pushed, not driven
  Step(20);
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 6});
  // Stops at the step of the knock-down, because the times below are counted from there. The limit
  // of 100 steps ends the loop after 2 s if the car misses.
  for (int i = 0; i < 100 && walker->isAlive; ++i) Step();
  ASSERT_FALSE(walker->isAlive);
  const float down =
      PedestrianController::kKnockDownDelay + PedestrianController::kStandUpDuration + PedestrianController::kLieTime;
  // Looks 0.3 s before the lying ends. The next wait makes up those 0.3 s, adds the getting up and
  // leaves 0.2 s to spare.
  Seconds(down - 0.3f);
  const glm::vec3 lying = walker->transform().position();
  EXPECT_FALSE(walker->isAlive) << "still lying";
  Seconds(0.3f + PedestrianController::kGetUpDuration + 0.2f);
  EXPECT_TRUE(walker->isAlive) << "up again";
  EXPECT_TRUE(walker->GetComponent<engine::CapsuleCollider>()->enabled());
  // Lying made the body kinematic in both cases, so a solid walker must be turned back to dynamic
  // while the trigger one stays as it is.
  EXPECT_EQ(walker->rb->isKinematic(), !solid) << "its body as it was";
  auto* animator = walker->GetComponent<engine::Animator>();
  EXPECT_FALSE(animator->IsInState("Death"));
  Seconds(2);
  // No destination is set after the fall, so moving on to -x shows that the old one survived it.
  // Two seconds allow up to 2 units, of which 1 is asked.
  EXPECT_LT(walker->transform().position().x, lying.x - 1.0f) << "walks on to where it was going";
}

INSTANTIATE_TEST_SUITE_P(Bodies, PedestrianGettingUp, testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "Solid" : "KinematicTrigger"); });

// Two cars run into one walker from either side: one knock-down, one announcement.
TEST_F(PedestrianWalk, TwoCarsAtOnceKnockAWalkerDownOnce) {
  int announced = 0;
  PedestrianController* walker = Pedestrian({0, 0, 0});
  engine::Connection counting = walker->onKnockedDown.Connect(this, 1, [&](PedestrianController*) { ++announced; });
  Step(5);
  TrafficAI* behind = Car("Behind", {0, 0, -4});
  // Turned by 180 degrees and as far away as the other car, it gets the opposite velocity below,
  // so both reach the walker at about the same time.
  TrafficAI* ahead = Car("Ahead", {0, 0, 4}, 180);
  for (TrafficAI* car : {behind, ahead}) car->SetEnabled(false);  // pushed, not driven
  Step(20);
  behind->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 4});
  ahead->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, -4});
  Seconds(1.5f);
  EXPECT_FALSE(walker->isAlive);
  EXPECT_EQ(announced, 1);
}

struct LevelCase {
  const char* name;
  float height;  // of the destination above the walker
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class PedestrianLevels : public TrafficWorld, public testing::WithParamInterface<LevelCase> {};

// A node is reached by the distance over the ground: one up a kerb or down a slope too.
TEST_P(PedestrianLevels, ReachesItsDestinationAtAnyHeight) {
  PedestrianController* walker = Pedestrian({0, 0, 0});
  Step();
  // The ground is flat, so a target 1.5 above or below stays that far off in height; a distance
  // that counted the height could not fall below 1.5.
  walker->SetDestination({6, GetParam().height, 0});
  Seconds(8);
  EXPECT_TRUE(walker->reachedDestination);
  EXPECT_LT(glm::length(Flat(walker->transform().position()) - glm::vec2(6, 0)), walker->stopDistance);
}

INSTANTIATE_TEST_SUITE_P(Heights, PedestrianLevels,
                         testing::Values(LevelCase{"Level", 0}, LevelCase{"Above", 1.5f}, LevelCase{"Below", -1.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

struct ReplaceCase {
  const char* name;
  glm::vec3 player;  // relative to the pedestrian
  bool quest;
  bool replaced;
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class PedestrianReplacement : public TrafficWorld, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(PedestrianReplacement, IsReplacedOnlyWhenThePlayerIsFarAwayHorizontally) {
  const ReplaceCase& c = GetParam();
  // The player has to be bound in the container before Inject runs on the spawner, which is to
  // find it there.
  PlayersCat(c.player);
  auto* spawner = world.CreateObject("Spawner")->AddComponent<PedestrianSpawner>();
  scene.Inject(*spawner);
  Waypoint* node = Node("Node", {0, 0, 0}, 0, 0);
  PedestrianController* walker = Pedestrian({0, 0, 0}, node);
  testsupport::InjectWith(*walker->GetComponent<PedestrianDestroyer>(), spawner);
  walker->GetComponent<PedestrianNavigator>()->questPedestrian = c.quest;
  // This pointer turns null once the object is destroyed, which is how the test sees the
  // replacement. The plain walker pointer must not be used after the waiting starts.
  engine::Ptr<engine::GameObject> pedestrian = &walker->gameObject();
  Seconds(1.5f);
  EXPECT_EQ(!pedestrian, c.replaced) << "checked once a second";
  // Two more seconds bring further checks, so a walker that should stay is not merely one that has
  // not been looked at yet.
  Seconds(2);
  EXPECT_EQ(!pedestrian, c.replaced);
}

// The player at (40, -30, 0) is 50 away in a straight line but only 40 over the ground, and the
// walker stays. The quest pedestrian stays even at 200.
INSTANTIATE_TEST_SUITE_P(Distances, PedestrianReplacement,
                         testing::Values(ReplaceCase{"JustBeyondAtTheSameHeight", {50.5f, 0, 0}, false, true},
                                         ReplaceCase{"FarBelowButNearInPlan", {40, -30, 0}, false, false},
                                         ReplaceCase{"Near", {0, 0, 20}, false, false},
                                         ReplaceCase{"QuestPedestrianFarAway", {0, 0, 200}, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace traffictest
