/*
 * Checks the rotation helpers by what they do to vectors, not by their raw components, since q and
 * -q stand for one rotation. The first tests fix the sense of each axis and the order in which
 * Euler angles combine; later ones build on that, using AngleAxis and Euler to state the rotations
 * they want. VectorsNear and SameRotation do most of the comparing. Degenerate inputs, such as
 * zero axes, parallel vectors and exact opposites, get cases of their own.
 */
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include "VectorExpect.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Quat, RotationSensesMatchTheAxes) {
  struct Case {
    const char* name;
    Quaternion rotation;
    Vector3 input, expected;
  };
  // The rows with two angles tell the orders apart. For Euler(90, 90, 0), pitching first sends
  // forward down, where the yaw leaves it; yawing first would send it right, where the pitch would
  // leave it.
  const Case cases[] = {
      {"+90 about up turns forward to right", Quat::AngleAxis(90, Vec::Up), Vec::Forward, Vec::Right},
      {"+90 about right tips forward down", Quat::AngleAxis(90, Vec::Right), Vec::Forward, Vec::Down},
      {"+90 about forward turns up to left", Quat::AngleAxis(90, Vec::Forward), Vec::Up, Vec::Left},
      {"axis need not be unit", Quat::AngleAxis(90, {0, 7, 0}), Vec::Forward, Vec::Right},
      {"zero axis is no rotation", Quat::AngleAxis(90, Vec::Zero), Vec::Forward, Vec::Forward},
      {"yaw", Quat::Euler(0, 90, 0), Vec::Forward, Vec::Right},
      {"pitch", Quat::Euler(90, 0, 0), Vec::Forward, Vec::Down},
      {"pitch before yaw", Quat::Euler(90, 90, 0), Vec::Forward, Vec::Down},
      {"roll before yaw", Quat::Euler(0, 90, 90), Vec::Up, Vec::Forward},
      {"roll before pitch", Quat::Euler(90, 0, 90), Vec::Up, Vec::Left},
      {"vector form", Quat::Euler(Vector3(0, -90, 0)), Vec::Forward, Vec::Left},
  };
  for (const auto& c : cases) EXPECT_TRUE(VectorsNear(Quat::Rotate(c.rotation, c.input), c.expected)) << c.name;
}

TEST(Quat, EulerComposesZThenXThenY) {
  // In a product the right-hand factor acts first, so this rolls 10, pitches 20, then yaws 30. The
  // angles differ so that a swapped pair would show.
  const Quaternion expected =
      Quat::AngleAxis(30, Vec::Up) * Quat::AngleAxis(20, Vec::Right) * Quat::AngleAxis(10, Vec::Forward);
  EXPECT_TRUE(SameRotation(Quat::Euler(20, 30, 10), expected));
}

TEST(Quat, EulerAnglesInvertsEuler) {
  // Each pitch is, give or take full turns, less than 90 degrees from level, so that the same
  // three angles can be expected back. A pitch of 170 has a twin, pitch 10 with yaw and roll each
  // turned by 180, and is left to the next test.
  const Vector3 cases[] = {
      {0, 0, 0},    {10, 20, 30},   {-10, -20, -30},  {45, 180, 270}, {80, 350, 5},
      {-80, 90, 1}, {0, 359.5f, 0}, {370, 725, -365}, {30, 0, 180},   {89, 45, 45},
  };
  for (const Vector3& degrees : cases) {
    const Vector3 back = Quat::EulerAngles(Quat::Euler(degrees));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      EXPECT_LT(back[axis], 360.0f);
      // Compared round the circle: 370 matches a returned 10, and a returned 359.99 still matches
      // 0.
      EXPECT_NEAR(Mathf::DeltaAngle(back[axis], degrees[axis]), 0.0f, 0.05f)
          << "axis " << axis << " of " << glm::to_string(degrees);
    }
  }
}

TEST(Quat, EulerAnglesRebuildsAnyRotation) {
  // Includes straight up and down, where yaw and roll cannot be told apart.
  const Quaternion cases[] = {
      Quat::Euler(90, 30, 0),   Quat::Euler(-90, 30, 40),        Quat::Euler(90, 0, 75),
      Quat::Euler(170, 10, 10), Quat::AngleAxis(123, {1, 2, 3}), Quat::AngleAxis(-77, {-3, 1, 0.5f}),
      Quat::Identity(),         Quat::AngleAxis(180, {1, 1, 0}),
  };
  // Only the rotation is compared, as the angles may differ: Euler(90, 0, 75) is the same rotation
  // as Euler(90, 285, 0).
  for (const Quaternion& q : cases) {
    const Quaternion rebuilt = Quat::Euler(Quat::EulerAngles(q));
    EXPECT_TRUE(SameRotation(rebuilt, q)) << glm::to_string(q);
  }
}

TEST(Quat, LookRotation) {
  struct Case {
    const char* name;
    Vector3 forward, up;
  };
  const Case cases[] = {
      {"straight ahead", Vec::Forward, Vec::Up},
      {"to the right", Vec::Right, Vec::Up},
      {"down a slope, not unit length", {0, -1, 3}, Vec::Up},
      {"behind and above", {-2, 5, -3}, Vec::Up},
      {"rolled up vector", Vec::Forward, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quat::LookRotation(c.forward, c.up);
    const Vector3 f = Vec::Normalized(c.forward);
    EXPECT_TRUE(VectorsNear(Quat::Rotate(q, Vec::Forward), f)) << c.name;
    // The rotated up lies in the plane of forward and the wanted up, on its side.
    const Vector3 up = Quat::Rotate(q, Vec::Up);
    EXPECT_NEAR(glm::dot(up, glm::cross(f, c.up)), 0.0f, 1e-4f) << c.name;
    EXPECT_GT(glm::dot(up, c.up), 0.0f) << c.name;
    // Right is up cross forward in these axes: (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    EXPECT_TRUE(VectorsNear(Quat::Rotate(q, Vec::Right), glm::cross(up, f))) << c.name;
  }
}

TEST(Quat, LookRotationDegenerateInputs) {
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec::Zero), Quat::Identity()));
  // With forward along up, their cross product is zero and gives no sideways axis. The roll is
  // then arbitrary, so only the unit length and the forward direction are checked.
  for (const Vector3& forward : {Vec::Up, Vec::Down, Vector3(0, 3, 0)}) {
    const Quaternion q = Quat::LookRotation(forward, Vec::Up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(VectorsNear(Quat::Rotate(q, Vec::Forward), Vec::Normalized(forward)));
  }
}

TEST(Quat, FromToRotation) {
  // Opposite vectors have no single axis to turn about, and any perpendicular one will do. The
  // last pair just misses being opposite, which leaves only a tiny cross product to take the axis
  // from.
  const std::pair<Vector3, Vector3> cases[] = {
      {Vec::Forward, Vec::Right}, {Vec::Forward, {1, 2, 3}}, {{0, 0, 5}, {0, 0, 2}},    {Vec::Forward, Vec::Back},
      {Vec::Right, Vec::Left},    {Vec::Up, Vec::Down},      {{1, 1, 1}, {-1, -1, -1}}, {{1, 2, 3}, {-1, -2, -3.0001f}},
  };
  for (const auto& [from, to] : cases) {
    const Quaternion q = Quat::FromToRotation(from, to);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(VectorsNear(Quat::Rotate(q, Vec::Normalized(from)), Vec::Normalized(to)))
        << glm::to_string(from) << " -> " << glm::to_string(to);
    // The turn must be no larger than the angle between the vectors, which rules out an added
    // twist about the target direction.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), Vec::Angle(from, to), 0.05f);
  }
  EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec::Zero, Vec::Up), Quat::Identity()));
}

TEST(Quat, LerpAndSlerpClampAndTakeTheShortWay) {
  const Quaternion a = Quat::Identity();
  const Quaternion b = Quat::AngleAxis(90, Vec::Up);
  // Both blends share one signature, so the same checks run on each through a function pointer.
  for (auto blend : {&Quat::Lerp, &Quat::Slerp}) {
    EXPECT_TRUE(SameRotation(blend(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(blend(a, b, 1.0f), b));
    EXPECT_TRUE(SameRotation(blend(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(blend(a, b, -1.0f), a));
    EXPECT_NEAR(glm::length(blend(a, b, 0.3f)), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(blend(a, b, 0.5f), Quat::AngleAxis(45, Vec::Up)));
    // -b is the same rotation as b: the halfway point must not swing the long way round.
    EXPECT_TRUE(SameRotation(blend(a, -b, 0.5f), Quat::AngleAxis(45, Vec::Up)));
  }
  // Slerp turns at constant speed, nlerp does not.
  const Quaternion c = Quat::AngleAxis(160, Vec::Up);
  EXPECT_NEAR(Quat::Angle(a, Quat::Slerp(a, c, 0.25f)), 40.0f, 1e-2f);
  // At a quarter of the way nlerp has turned only about 34.5 of the 160 degrees, well short of the
  // even 40.
  EXPECT_GT(std::fabs(Quat::Angle(a, Quat::Lerp(a, c, 0.25f)) - 40.0f), 1.0f);
}

TEST(Quat, AngleAndInverse) {
  const Quaternion q = Quat::AngleAxis(70, {1, 2, 0});
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), 70.0f, 1e-3f);
  EXPECT_NEAR(Quat::Angle(q, -q), 0.0f, 1e-3f);
  EXPECT_NEAR(Quat::Angle(Quat::AngleAxis(10, Vec::Up), Quat::AngleAxis(-170, Vec::Up)), 180.0f, 1e-3f);
  // The cosine of half this angle rounds to exactly 1 in a float, so an angle taken from the dot
  // product alone would come out as 0.
  EXPECT_NEAR(Quat::Angle(Quat::AngleAxis(0.01f, Vec::Up), Quat::Identity()), 0.01f, 1e-4f);
  EXPECT_TRUE(SameRotation(Quat::Inverse(q) * q, Quat::Identity()));
  EXPECT_TRUE(VectorsNear(Quat::Rotate(Quat::Inverse(q), Quat::Rotate(q, {3, -1, 2})), {3, -1, 2}));
}

TEST(Quat, RotateTowardsStepsAndStops) {
  const Quaternion from = Quat::Identity();
  const Quaternion to = Quat::AngleAxis(100, Vec::Up);
  EXPECT_NEAR(Quat::Angle(from, Quat::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
  EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, 500), to));
  // A negative step must not turn away from the target.
  EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, -10), from));
  EXPECT_TRUE(SameRotation(Quat::RotateTowards(to, to, 5), to));

  Quaternion current = from;
  // Twelve steps of 10 are more than the 100 degrees need, so the last ones also show that an
  // agent of the turn stays put once there.
  for (int frame = 0; frame < 12; ++frame) current = Quat::RotateTowards(current, to, 10);
  EXPECT_TRUE(SameRotation(current, to));
}

}  // namespace
}  // namespace engine
