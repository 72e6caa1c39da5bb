/*
 * Checks the Vec helpers, from axis directions, lengths and angles to the motion SmoothDamp makes
 * over many frames. Single calls are compared with hand-worked vectors, within a tolerance or
 * exactly where a result must land on a given point. For SmoothDamp, RunChase feeds each frame's
 * position and velocity into the next and records in a Chase what the tests then judge.
 */
#include <gtest/gtest.h>

#include "VectorExpect.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

TEST(Vec, AxesAreRightHandedWithYUpAndZForward) {
  // The cross product changes sign when its arguments are swapped, so this one line fixes the
  // handedness of all three axes.
  EXPECT_TRUE(VectorsNear(glm::cross(Vec::Up, Vec::Forward), Vec::Right));
  EXPECT_TRUE(VectorsNear(-Vec::Forward, Vec::Back));
  EXPECT_TRUE(VectorsNear(-Vec::Up, Vec::Down));
  EXPECT_TRUE(VectorsNear(-Vec::Right, Vec::Left));
}

TEST(Vec, LengthHelpers) {
  EXPECT_FLOAT_EQ(Vec::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
  EXPECT_FLOAT_EQ(Vec::SqrMagnitude({1, 2, 3}), 14.0f);
  EXPECT_TRUE(VectorsNear(Vec::Scale({1, 2, 3}, {2, 0, -1}), {2, 0, -3}));

  EXPECT_TRUE(VectorsNear(Vec::Normalized({0, 3, 4}), {0, 0.6f, 0.8f}));
  EXPECT_EQ(Vec::Normalized(Vec::Zero), Vec::Zero);
  // Lengths this small count as zero, so noise is not blown up into a unit direction.
  EXPECT_EQ(Vec::Normalized({1e-7f, 0, 0}), Vec::Zero);

  // The length is 5, so the vector is scaled by 2.5 / 5 and keeps its direction.
  EXPECT_TRUE(VectorsNear(Vec::ClampMagnitude({0, 3, 4}, 2.5f), {0, 1.5f, 2.0f}));
  EXPECT_TRUE(VectorsNear(Vec::ClampMagnitude({0, 3, 4}, 10.0f), {0, 3, 4}));
}

TEST(Vec, LerpAndMoveTowards) {
  const Vector3 a{0, 0, 0};
  const Vector3 b{10, 0, 0};
  EXPECT_TRUE(VectorsNear(Vec::Lerp(a, b, 0.25f), {2.5f, 0, 0}));
  EXPECT_TRUE(VectorsNear(Vec::Lerp(a, b, 2.0f), b));
  EXPECT_TRUE(VectorsNear(Vec::Lerp(a, b, -1.0f), a));
  EXPECT_TRUE(VectorsNear(Vec::LerpUnclamped(a, b, 2.0f), {20, 0, 0}));

  EXPECT_TRUE(VectorsNear(Vec::MoveTowards({0, 0, 0}, {3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
  // The distance is 5, so a step of 7 returns the target itself, hence the exact comparison. In
  // the next line the distance is zero and there is no direction to divide out.
  EXPECT_EQ(Vec::MoveTowards({0, 0, 0}, {3, 4, 0}, 7.0f), Vector3(3, 4, 0));
  EXPECT_EQ(Vec::MoveTowards({1, 1, 1}, {1, 1, 1}, 1.0f), Vector3(1, 1, 1));
}

// In the nearly parallel row the cosine is so close to 1 that a single float step in it moves the
// angle by about 0.003 degrees, more than the tolerance allows. An arccosine of a float is too
// coarse there.
TEST(Vec, AnglesFollowTheRotationSense) {
  struct Case {
    const char* name;
    Vector3 from, to;
    float unsignedAngle, signedAboutUp;
  };
  const Case cases[] = {
      {"forward to right turns clockwise from above", Vec::Forward, Vec::Right, 90, 90},
      {"forward to left", Vec::Forward, Vec::Left, 90, -90},
      {"same direction, different lengths", {0, 0, 2}, {0, 0, 5}, 0, 0},
      {"nearly parallel stays accurate", Vec::Forward, {1e-3f, 0, 1}, 1e-3f * Mathf::Rad2Deg, 1e-3f * Mathf::Rad2Deg},
      {"opposite", Vec::Forward, Vec::Back, 180, 180},
      {"45 degrees right", Vec::Forward, {1, 0, 1}, 45, 45},
      {"zero vector", Vec::Zero, Vec::Right, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Vec::Angle(c.from, c.to), c.unsignedAngle, 1e-3f) << c.name;
    // For opposite vectors the cross product gives no sign, and the answer has to be +180.
    EXPECT_NEAR(Vec::SignedAngle(c.from, c.to, Vec::Up), c.signedAboutUp, 1e-3f) << c.name;
  }
  EXPECT_NEAR(Vec::SignedAngle(Vec::Forward, Vec::Right, Vec::Down), -90.0f, 1e-4f);
}

// Neither the direction nor the normal needs unit length: onto (0, 2, 0) the factor is 6 / 4 =
// 1.5, which gives y = 3. A zero vector projects to nothing, so the plane version then returns its
// input unchanged.
TEST(Vec, Projections) {
  EXPECT_TRUE(VectorsNear(Vec::Project({2, 3, 4}, {0, 2, 0}), {0, 3, 0}));
  EXPECT_TRUE(VectorsNear(Vec::ProjectOnPlane({2, 3, 4}, {0, 5, 0}), {2, 0, 4}));
  EXPECT_TRUE(VectorsNear(Vec::ProjectOnPlane({2, 3, 4}, Vec::Zero), {2, 3, 4}));
  EXPECT_TRUE(VectorsNear(Vec::Project({2, 3, 4}, Vec::Zero), Vec::Zero));
}

// Steps a SmoothDamp chase at a fixed frame time and returns the final state.
struct Chase {
  // Has to stay the first member, because RunChase sets it with Chase{start} and leaves the rest
  // to their defaults.
  Vector3 position;
  Vector3 velocity{0.0f};
  float maxStepLength = 0.0f;
  bool overshot = false;
};

Chase RunChase(Vector3 start, Vector3 target, float smoothTime, float seconds, float dt, float maxSpeed) {
  Chase chase{start};
  for (float t = 0; t < seconds; t += dt) {
    // SmoothDamp updates the velocity in place, and it must be carried from frame to frame for the
    // motion to stay smooth.
    const Vector3 next = Vec::SmoothDamp(chase.position, target, chase.velocity, smoothTime, dt, maxSpeed);
    chase.maxStepLength = std::max(chase.maxStepLength, Vec::Distance(chase.position, next));
    // Positive once the new position lies beyond the target as seen from the start; the small
    // margin absorbs rounding.
    chase.overshot |= glm::dot(target - start, next - target) > 1e-6f;
    chase.position = next;
  }
  return chase;
}

TEST(Vec, SmoothDampSettlesWithoutOvershoot) {
  const Vector3 target{10, 0, 0};
  const Chase chase = RunChase(Vec::Zero, target, 0.3f, 3.0f, 1.0f / 60.0f, Mathf::Infinity);
  EXPECT_TRUE(VectorsNear(chase.position, target, 1e-2f));
  EXPECT_FALSE(chase.overshot);
  EXPECT_LT(glm::length(chase.velocity), 0.1f);

  // After one smooth time it is most of the way there, but not all.
  const Chase early = RunChase(Vec::Zero, target, 0.3f, 0.3f, 1.0f / 60.0f, Mathf::Infinity);
  EXPECT_GT(early.position.x, 4.0f);
  EXPECT_LT(early.position.x, 9.0f);

  // Large frame times stay stable.
  EXPECT_FALSE(RunChase(Vec::Zero, target, 0.1f, 2.0f, 0.5f, Mathf::Infinity).overshot);

  // Rushing in fast stops at the target instead of flying past it.
  Vector3 velocity{100, 0, 0};
  // At 100 units per second one frame would cover 1.67 units with only 1 left to go. The velocity
  // is cleared as well, or the next frame would carry on past the target.
  EXPECT_EQ(Vec::SmoothDamp({9, 0, 0}, target, velocity, 0.3f, 1.0f / 60.0f), target);
  EXPECT_EQ(velocity, Vec::Zero);
}

TEST(Vec, SmoothDampRespectsMaxSpeed) {
  const float dt = 1.0f / 60.0f;
  const Chase chase = RunChase(Vec::Zero, {100, 0, 0}, 0.1f, 1.0f, dt, 5.0f);
  // At most 5 / 60 = 0.083 units per frame, with 5% to spare for rounding.
  EXPECT_LE(chase.maxStepLength, 5.0f * dt * 1.05f);
  // Guards against meeting the limit by hardly moving: one second at 5 units per second comes to
  // about 5, less the time to get going.
  EXPECT_GT(chase.position.x, 4.0f);
}

TEST(Vec, SmoothDampWithZeroFrameTimeStaysPut) {
  Vector3 velocity{1, 0, 0};
  // Working out a velocity by dividing by this frame time would give infinity or NaN, and a NaN in
  // the position would fail the exact comparison.
  EXPECT_EQ(Vec::SmoothDamp({1, 2, 3}, {5, 5, 5}, velocity, 0.3f, 0.0f), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
