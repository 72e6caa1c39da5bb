// Mice and pigeons from their real templates, hunted by a cat built as the game builds it.
#include <gtest/gtest.h>

#include <string>

#include "game/creatures/BirdAI.h"
#include "game/creatures/MouseAI.h"
#include "game/needs/Food.h"
#include "tests/game/Creatures/CreatureWorld.h"

namespace creaturetest {
namespace {

using cattest::kDt;

// Sends a cat towards mice and pigeons made from their templates, or strikes them directly, then
// checks how they react and what they leave behind. Walk feeds the cat its input before each step,
// so the prey's volume notices it through the ordinary physics step. The cat's own target shows
// whether the prey can be struck at that moment. Prey may move or be removed during a step, so the
// tests read positions after stepping and hold a checked pointer where the object goes away.
class PreyWorld : public CreatureWorld {
 protected:
  // The cat walks forward (along +Z) at the given input, crouching or not.
  void Walk(float y, bool crouch, float seconds) {
    for (float t = 0; t < seconds; t += kDt) {
      cat->ApplyInput(0, y, crouch, false, false);
      Step();
    }
  }
};

struct ApproachCase {
  const char* name;
  float input;  // forward input while walking up
  bool crouch;
  bool flies;
};
void PrintTo(const ApproachCase& c, std::ostream* os) { *os << c.name; }

class PigeonApproach : public PreyWorld, public testing::WithParamInterface<ApproachCase> {};

// A cat that comes in crouching or slowly goes unnoticed and gets the pigeon as its target. One
// that walks in upright at full input starts the flight, which also takes the target away again.
TEST_P(PigeonApproach, OnlyANoticeableCatScaresIt) {
  const ApproachCase& c = GetParam();
  const glm::vec3 perch{0, 0, 2.5f};
  engine::Ptr<BirdAI> pigeon = Spawn<BirdAI>("Pigeon", perch);
  // Time is divided by input so that input times seconds is the same in each row: 1 for 0.5 s, or
  // 0.2 for 2.5 s.
  Walk(c.input, c.crouch, 0.5f / c.input);  // into the volume
  if (!c.flies) {
    EXPECT_EQ(cat->target.get(), pigeon.get()) << "an unnoticed cat can strike it";
    Walk(1, false, 0.2f);  // then runs inside the volume: not looked at again
    EXPECT_FALSE(pigeon->startedFly);
    EXPECT_EQ(pigeon->transform().position(), perch);
    return;
  }
  ASSERT_TRUE(pigeon->startedFly);
  EXPECT_EQ(cat->target.get(), nullptr) << "a flying pigeon cannot be hit";
  EXPECT_TRUE(pigeon->animator->GetBool("IsSoaring"));
  EXPECT_FALSE(pigeon->col->enabled());
  // Measured from the perch, a climb at 45 degrees gains as much height as it covers along z, in
  // either direction.
  const glm::vec3 up = pigeon->transform().position() - perch;
  EXPECT_GT(up.y, 0.5f);
  EXPECT_NEAR(up.y, std::abs(up.z), 0.05f) << "a climb at 45 degrees";
}

INSTANTIATE_TEST_SUITE_P(Pigeon, PigeonApproach,
                         testing::Values(ApproachCase{"WalkingCatScaresIt", 1, false, true},
                                         ApproachCase{"CrouchingCatCreepsUp", 1, true, false},
                                         ApproachCase{"CreepingIsUnnoticed", 0.2f, false, false}),
                         cattest::kCaseName);

TEST_F(PreyWorld, AFlightLastsFiveSecondsAndSnapsBackToThePerch) {
  const glm::vec3 perch{0, 0, 2.5f};
  engine::Ptr<BirdAI> pigeon = Spawn<BirdAI>("Pigeon", perch);
  Walk(1, false, 0.5f);
  ASSERT_TRUE(pigeon->startedFly);
  // Walk ended on forward input. Clearing it keeps the cat near the perch, where the volume has to
  // find it again after the landing.
  cat->ApplyInput(0, 0, false, false, false);
  // The flight began somewhere inside Walk, so the count starts from the time already flown. The
  // bound of 6 ends the loop if the pigeon never lands.
  float flown = pigeon->flyTime;
  while (pigeon->startedFly && flown < 6) {
    Step();
    flown += kDt;
  }
  EXPECT_NEAR(flown, BirdAI::kFlightSeconds, 2 * kDt);
  // Compared exactly, because the pigeon is set back on its perch and not merely flown close to
  // it.
  EXPECT_EQ(pigeon->transform().position(), perch);
  EXPECT_FALSE(pigeon->animator->GetBool("IsSoaring"));
  EXPECT_TRUE(pigeon->col->enabled());
  EXPECT_EQ(pigeon->flyTime, 0);
  Step(2);
  EXPECT_EQ(cat->target.get(), pigeon.get()) << "back on, the volume finds the cat inside and it is a target again";
}

struct KillCase {
  const char* name;
  const char* templateName;
  const char* dropName;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class PreyKill : public PreyWorld, public testing::WithParamInterface<KillCase> {};

TEST_P(PreyKill, AnyStrikeKillsAndLeavesAnUprightDrop) {
  const KillCase& c = GetParam();
  const glm::vec3 at{4, 0, 4};
  // Turned by 70 degrees, so that a drop which copied the prey's rotation would fail the upright
  // check below.
  engine::GameObject* prey =
      engine::Instantiate(assets.GetTemplate(c.templateName), at, engine::Quat::Euler({0, 70, 0}));
  // Turns false once the object is removed, which the raw pointer can't show.
  engine::Ptr<engine::GameObject> alive = prey;
  Step(3);
  // Read after the steps, since a mouse may have wandered from where it was placed.
  const glm::vec3 where = prey->transform().position();
  prey->GetComponent<DamageableTarget>()->ReceiveDamage(0);
  prey->GetComponent<DamageableTarget>()->ReceiveDamage(7);  // a second strike in the frame leaves no second drop
  // Looked up before the next step: the drop must exist as soon as the strike returns.
  engine::GameObject* drop = world.Find(c.dropName);
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Food>().size(), 1u);
  EXPECT_EQ(drop->transform().position(), where);
  EXPECT_EQ(drop->transform().rotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(drop->transform().parent(), nullptr);
  EXPECT_TRUE(alive) << "removed at the end of the frame";
  Step();
  EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(Prey, PreyKill,
                         testing::Values(KillCase{"Mouse", "Mouse", "Morsel"},
                                         KillCase{"Pigeon", "Pigeon", "Drumstick"}),
                         cattest::kCaseName);

TEST_F(PreyWorld, AMouseWandersWithinTwoUnitsAtItsHeightFacingWhereItGoes) {
  const glm::vec3 start{-5, 0.3f, 6};
  MouseAI* mouse = Spawn<MouseAI>("Mouse", start);
  float farthest = 0;
  int turnsChecked = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    Step();
    const glm::vec3 p = mouse->transform().position();
    ASSERT_FLOAT_EQ(p.y, start.y);
    farthest = std::max(farthest, glm::length(glm::vec2(p.x - start.x, p.z - start.z)));
    const glm::vec3 ahead = mouse->target - p;
    // Close to its target the direction is too short to be reliable, and at zero length it can't
    // be normalized. Further off, a dot product above 0.999 means facing within about 2.6 degrees.
    if (glm::length(ahead) > 0.05f) {
      EXPECT_GT(glm::dot(mouse->transform().forward(), glm::normalize(ahead)), 0.999f);
      ++turnsChecked;
    }
  }
  EXPECT_LE(farthest, MouseAI::kWanderRadius);
  EXPECT_GT(farthest, 0.5f) << "it does move about";
  // Without this the facing check could pass by being skipped on nearly every step.
  EXPECT_GT(turnsChecked, 100);
}

TEST_F(PreyWorld, AMouseIsTheCatsTargetWhileTheCatIsNear) {
  MouseAI* mouse = Spawn<MouseAI>("Mouse", {0, 0, 2.5f});
  // Only the mouse's own component is switched off; its volume must still make it the cat's
  // target.
  mouse->SetEnabled(false);  // holds still
  Walk(1, false, 0.6f);
  EXPECT_EQ(cat->target.get(), mouse);
  cat->transform().SetPosition({0, 0, -6});
  Step(2);
  EXPECT_EQ(cat->target.get(), nullptr);
}

}  // namespace
}  // namespace creaturetest
