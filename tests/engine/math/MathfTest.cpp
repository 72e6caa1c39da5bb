/*
 * Pins down the scalar maths helpers with tables of inputs and wanted results. Float results
 * mostly go through ExpectTable, which allows an error of 1e-5 and names the failing row, while
 * rounding, signs and integer clamping are compared exactly. The cases gather at the edges:
 * interpolation outside its ends, negative inputs to the wrapping functions, angles that cross
 * zero, and halves in rounding.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FloatCase {
  const char* name;
  float actual;
  float expected;
};

// The actual values are computed while the table is being built, so this only compares them, and a
// failed row does not stop the rows after it.
void ExpectTable(const std::vector<FloatCase>& cases) {
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
}

TEST(Mathf, ClampAndInterpolation) {
  // SmoothStep at a quarter is 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the way, hence 11.5625
  // between 10 and 20. InverseLerp with reversed ends gives (3.5 - 4) / (2 - 4) = 0.25, and with
  // equal ends it must give 0, not the result of a division by zero.
  ExpectTable({
      {"clamp below", Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f},
      {"clamp above", Mathf::Clamp(3.0f, -1.0f, 1.0f), 1.0f},
      {"clamp inside", Mathf::Clamp(0.25f, -1.0f, 1.0f), 0.25f},
      {"clamp01 below", Mathf::Clamp01(-0.5f), 0.0f},
      {"clamp01 above", Mathf::Clamp01(1.5f), 1.0f},
      {"lerp mid", Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f},
      {"lerp t above 1 clamps", Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f},
      {"lerp t below 0 clamps", Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f},
      {"lerp unclamped extrapolates", Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f},
      {"lerp unclamped backwards", Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f},
      {"inverse lerp mid", Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
      {"inverse lerp reversed ends", Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f},
      {"inverse lerp clamps above", Mathf::InverseLerp(2.0f, 4.0f, 10.0f), 1.0f},
      {"inverse lerp clamps below", Mathf::InverseLerp(2.0f, 4.0f, -10.0f), 0.0f},
      {"inverse lerp equal ends", Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
      {"smoothstep start", Mathf::SmoothStep(10.0f, 20.0f, 0.0f), 10.0f},
      {"smoothstep quarter eases in", Mathf::SmoothStep(10.0f, 20.0f, 0.25f), 11.5625f},
      {"smoothstep mid", Mathf::SmoothStep(10.0f, 20.0f, 0.5f), 15.0f},
      {"smoothstep clamps", Mathf::SmoothStep(10.0f, 20.0f, 3.0f), 20.0f},
      {"move towards steps", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
      {"move towards steps down", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
      {"move towards no overshoot", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
  });
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp(2, 0, 3), 2);
}

TEST(Mathf, RepeatAndPingPong) {
  // Repeat takes away whole lengths rounded down, so -1 over 3 becomes 2, where fmod would leave
  // -1. PingPong folds a cycle of twice the length: 4 comes back down to 6 - 4 = 2, and 7 is 1
  // into the second cycle.
  ExpectTable({
      {"repeat inside", Mathf::Repeat(2.5f, 3.0f), 2.5f},
      {"repeat wraps", Mathf::Repeat(7.0f, 3.0f), 1.0f},
      {"repeat negative wraps from top", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
      {"repeat exact multiple", Mathf::Repeat(6.0f, 3.0f), 0.0f},
      {"repeat negative multiple", Mathf::Repeat(-3.0f, 3.0f), 0.0f},
      {"pingpong rising", Mathf::PingPong(1.0f, 3.0f), 1.0f},
      {"pingpong at top", Mathf::PingPong(3.0f, 3.0f), 3.0f},
      {"pingpong falling", Mathf::PingPong(4.0f, 3.0f), 2.0f},
      {"pingpong second cycle", Mathf::PingPong(7.0f, 3.0f), 1.0f},
      {"pingpong negative mirrors", Mathf::PingPong(-1.0f, 3.0f), 1.0f},
  });
}

TEST(Mathf, Angles) {
  // Differences are wrapped into (-180, 180]: from 350 to 10 is -340, which becomes 20. The
  // results themselves are not wrapped, so halfway from 350 to 10 is 360, but an agent of the turn
  // that arrives gets the target as given, 10 and not 370.
  ExpectTable({
      {"delta simple", Mathf::DeltaAngle(10.0f, 30.0f), 20.0f},
      {"delta across zero", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
      {"delta backwards across zero", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
      {"delta half turn is +180", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
      {"delta minus half turn is +180", Mathf::DeltaAngle(180.0f, 0.0f), 180.0f},
      {"delta several turns", Mathf::DeltaAngle(0.0f, 725.0f), 5.0f},
      {"delta negative inputs", Mathf::DeltaAngle(-90.0f, 180.0f), -90.0f},
      {"lerp angle short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
      {"lerp angle clamps", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
      {"move angle short way", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
      {"move angle backwards", Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f},
      {"move angle arrives at target", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
      {"deg to rad", 180.0f * Mathf::Deg2Rad, 3.14159265f},
      {"rad to deg", 3.14159265f * Mathf::Rad2Deg, 180.0f},
  });
}

TEST(Mathf, RoundToIntSendsHalvesToEven) {
  // A plain "add a half and round down" would send 0.5 to 1 and 2.5 to 3; here both go to the even
  // neighbour.
  const std::vector<std::pair<float, int>> cases = {
      {0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
      {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {7.0f, 7},  {-7.2f, -7},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
}

TEST(Mathf, SignAndApproximately) {
  // Zero counts as positive, so Sign never returns 0 here.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);

  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative to magnitude
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // Next to zero there is no magnitude to scale the tolerance by, so a difference of 1e-6 must
  // already count.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_GT(Mathf::Infinity, 1e38f);
}

}  // namespace
}  // namespace engine
