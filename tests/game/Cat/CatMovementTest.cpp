// Forward speed, turning, the air check and what it writes, visibility to prey.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "CatFixture.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace cattest {
namespace {

// The length of `speeds` also decides how many frames a case runs, so a longer list tests a longer
// stretch.
struct SpeedCase {
  const char* name;
  float startSpeed;
  float y;
  bool crouching;
  std::vector<float> speeds;  // after each frame
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class CatSpeed : public CatWorld, public testing::WithParamInterface<SpeedCase> {};

TEST_P(CatSpeed, FollowsTheForwardInputFrameByFrame) {
  const SpeedCase& c = GetParam();
  // Writing the speed directly lets a case begin in mid-walk without frames spent getting there.
  cat->currentSpeed = c.startSpeed;
  for (std::size_t i = 0; i < c.speeds.size(); ++i) {
    cat->ApplyInput(0, c.y, c.crouching, false, false);
    Step();
    EXPECT_FLOAT_EQ(cat->currentSpeed, c.speeds[i]) << "frame " << i + 1;
  }
}

// Forward speed is the input times 4, or times 2 when crouching, so half input gives 2 or 1. The
// controller does not limit the input itself: 2 gives 8, and the clamping is left to CatUserInput.
// Backward input first brakes by 4 a frame, or by 2 when crouching, and only from zero goes to -1:
// a crouching cat at 4 passes through 2 and 0.
INSTANTIATE_TEST_SUITE_P(Table, CatSpeed,
                         testing::Values(SpeedCase{"FullWalk", 0, 1, false, {4, 4}},
                                         SpeedCase{"FullCrouch", 0, 1, true, {2}},
                                         SpeedCase{"HalfWalk", 0, 0.5f, false, {2}},
                                         SpeedCase{"HalfCrouch", 0, 0.5f, true, {1}},
                                         SpeedCase{"KeyboardAndStick", 0, 2, false, {8}},
                                         SpeedCase{"BackFromStandstill", 0, -1, false, {-1, -1}},
                                         SpeedCase{"BackFromWalking", 4, -1, false, {0, -1}},
                                         SpeedCase{"BackCrouchingFromWalking", 4, -1, true, {2, 0, -1}},
                                         SpeedCase{"ReleaseStopsAtOnce", 4, 0, false, {0}}),
                         kCaseName);

// Degrees about the vertical axis: 0 faces +z and positive values turn towards +x. The result
// jumps between 180 and -180, so subtracting two headings only works while a turn stays clear of
// that seam.
float Heading(const engine::Transform& t) {
  const glm::vec3 f = t.forward();
  return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

struct TurnCase {
  const char* name;
  float x;
  bool inAttack;
  float degreesPerSecond;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class CatTurn : public CatWorld, public testing::WithParamInterface<TurnCase> {};

TEST_P(CatTurn, TurnsAtRotateSpeedTimesInputUnlessStriking) {
  const TurnCase& c = GetParam();
  // A starting speed is needed to tell the cases apart: zero forward input drops it to 0 in an
  // ordinary frame, while a strike leaves it at 3.
  cat->currentSpeed = 3;
  // Calling this directly puts the cat in a strike without a target or an attack request.
  if (c.inAttack) cat->BeginStrike();
  const float before = Heading(cat->transform());
  for (int i = 0; i < 25; ++i) {  // half a second
    cat->ApplyInput(c.x, 0, false, false, false);
    Step();
  }
  // Input 1 turns 90 degrees a second, so 25 frames of 1/50 s give 45. The largest case, input 2,
  // reaches 90, well short of where Heading jumps.
  EXPECT_NEAR(Heading(cat->transform()) - before, c.degreesPerSecond / 2, 0.5f);
  EXPECT_FLOAT_EQ(cat->currentSpeed, c.inAttack ? 3.0f : 0.0f) << "a striking cat keeps its speed";
}

INSTANTIATE_TEST_SUITE_P(Table, CatTurn,
                         testing::Values(TurnCase{"Right", 1, false, 90}, TurnCase{"KeyboardAndStick", 2, false, 180},
                                         TurnCase{"Left", -1, false, -90}, TurnCase{"Striking", 1, true, 0}),
                         kCaseName);

TEST_F(CatWorld, KeepsMovingAtItsSpeedWhileStriking) {
  cat->ApplyInput(0, 1, false, false, false);
  // This step brings the speed to 4 before the strike begins. The zero input that follows would
  // stop a cat that is not striking; here it covers 4 * 25 / 50 = 2 instead.
  Step();
  cat->BeginStrike();
  cat->ApplyInput(0, 0, false, false, false);
  const float z = cat->transform().position().z;
  Step(25);
  EXPECT_NEAR(cat->transform().position().z - z, 2.0f, 0.05f);
}

// Where the cat is and what lies under it, and what the air check makes of it.
struct AirCase {
  const char* name;
  float height;          // of the cat above the ground's top
  bool groundIsTrigger;  // the only thing under it is a trigger on the ground layer
  bool groundOffMask;    // the only thing under it is on a layer outside the mask
  bool disableAirCheck;
  bool inAir;
  // False means that IsInAir() leaves the animator's parameter as it was.
  bool writesIsInAir;
};
void PrintTo(const AirCase& c, std::ostream* os) { *os << c.name; }

class CatAirCheck : public CatWorld, public testing::WithParamInterface<AirCase> {};

TEST_P(CatAirCheck, CastsAShortRayAtTheGroundLayersOnly) {
  const AirCase& c = GetParam();
  // Layer 0 is outside the cat's groundMask, which holds kGroundLayer alone.
  ground->layer = c.groundOffMask ? 0 : kGroundLayer;
  ground->GetComponent<engine::BoxCollider>()->SetIsTrigger(c.groundIsTrigger);
  body->SetUseGravity(false);
  body->SetPosition({0, c.height, 0});
  cat->disableAirCheck = c.disableAirCheck;
  animator->SetBool("IsInAir", !c.inAir);  // the opposite, to see whether it is written
  // The query itself writes the animator's parameter, so it has to come before the check below.
  EXPECT_EQ(cat->IsInAir(), c.inAir);
  EXPECT_EQ(animator->GetBool("IsInAir"), c.writesIsInAir ? c.inAir : !c.inAir);
}

// The two cases at 0.24 and 0.26 pin the ray's reach between those heights. In LeapingHigh the
// check is switched off: the cat counts as grounded even at 2, and the parameter keeps the true
// that the test put there.
INSTANTIATE_TEST_SUITE_P(Table, CatAirCheck,
                         testing::Values(AirCase{"Standing", 0, false, false, false, false, true},
                                         AirCase{"JustAboveReach", 0.26f, false, false, false, true, true},
                                         AirCase{"JustWithinReach", 0.24f, false, false, false, false, true},
                                         AirCase{"OverATrigger", 0, true, false, false, true, true},
                                         AirCase{"OverAnotherLayer", 0, false, true, false, true, true},
                                         AirCase{"LeapingHigh", 2, false, false, true, false, false}),
                         kCaseName);

TEST_F(CatWorld, CrouchingHidesTheCatOnTheGroundButNotInTheAir) {
  cat->ApplyInput(0.5f, 1, true, false, false);
  Step();
  EXPECT_FALSE(cat->visibility);
  EXPECT_TRUE(animator->GetBool("Crouching"));
  EXPECT_FLOAT_EQ(animator->GetFloat("WalkY"), 1);

  // One frame of falling from 3 leaves the cat far above the ray's reach. The new input differs
  // from the old in each value, so any write to the animator while airborne would show.
  body->SetPosition({0, 3, 0});
  cat->ApplyInput(0, -1, false, false, false);
  Step();
  EXPECT_TRUE(cat->visibility);
  EXPECT_TRUE(animator->GetBool("Crouching")) << "airborne: the animator keeps the last grounded values";
  EXPECT_FLOAT_EQ(animator->GetFloat("WalkY"), 1);
  EXPECT_FLOAT_EQ(animator->GetFloat("WalkX"), 0.5f);
}

TEST_F(CatWorld, JumpRequestOnTheGroundLiftsTheCatAbout1point8) {
  const float rest = cat->transform().position().y;
  cat->ApplyInput(0, 0, false, true, false);
  Step();
  EXPECT_FALSE(cat->jumping) << "taken on the ground";
  EXPECT_TRUE(animator->IsInState("Jump"));
  cat->ApplyInput(0, 0, false, false, false);
  float highest = rest;
  // The take-off speed is 3 / 0.5 = 6, and a rise of 1.8 at that speed takes 2 * 1.8 / 6 = 0.6 s.
  // The whole flight lasts about 1.2 s, so 100 frames, or 2 s, include the landing.
  for (int i = 0; i < 100; ++i) {
    Step();
    highest = std::max(highest, cat->transform().position().y);
  }
  EXPECT_NEAR(highest - rest, 1.8f, 0.1f) << "one impulse of 3 on a body of 0.5";
  EXPECT_NEAR(cat->transform().position().y, rest, 0.02f) << "landed";
}

TEST_F(CatWorld, IsVisibleOnlyWhenMovingFasterThanOne) {
  EXPECT_FALSE(cat->IsVisible()) << "resting";
  // No step follows, so the answer comes from the body's velocity as it stands. The last check
  // keeps this speed and clears the flag, showing that both conditions must hold.
  body->SetVelocity({0, 0, 1.5f});
  EXPECT_TRUE(cat->IsVisible());
  cat->visibility = false;
  EXPECT_FALSE(cat->IsVisible());
}

TEST_F(CatWorld, BlendsItsUpTowardsASlopeAtRateFive) {
  ground->transform().SetRotation(engine::Quat::Euler(-20, 0, 0));
  body->SetUseGravity(false);
  // The tilted block's top lies at about 0.5 / cos 20° - 0.5 = 0.03 here, so at 0.1 the cat is
  // clear of the slope yet near enough for the air check to find it.
  body->SetPosition({0, 0.1f, 0});
  const glm::vec3 normal = ground->transform().up();
  const float before = engine::Vec::Angle(cat->transform().up(), normal);
  cat->ApplyInput(0, 0, false, false, false);
  Step();
  const float after = engine::Vec::Angle(cat->transform().up(), normal);
  EXPECT_NEAR(before, 20, 0.01f);
  // The angle left is 20 * (1 - 0.02 * 5) = 18 degrees after one frame.
  EXPECT_NEAR(after, before * (1 - kDt * 5), 0.2f) << "a tenth of the way each frame at 50 frames a second";
}

}  // namespace
}  // namespace cattest
