// The orbit axes and the recentring of the horizontal one, without a world.
#include <gtest/gtest.h>

#include "engine/camera/OrbitAxis.h"

namespace engine {
namespace {

// Drives OrbitAxis and AxisRecentering directly with fixed time steps. The table feeds one input
// to a copy of an axis and compares the value after a single half-second step, covering speed,
// inversion, wrapping and clamping. The recentring tests keep one axis and one AxisRecentering
// across many steps, passing the axis, the goal, the time step and whether there was input. The
// recentring changes the axis value in place and remembers its wait and progress between calls, so
// the order of steps matters.
struct AxisCase {
  friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  OrbitAxis axis;
  float input;
  float expected;
};

class AxisSteps : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisSteps, MoveByInputAtMaxSpeedAndStayInRange) {
  OrbitAxis axis = GetParam().axis;
  // Half a second at speed 100 moves the value by 50. From 170 that gives 220, which wraps to
  // -140; on the 0 to 1 axis, 0.9 + 1 stops at 1. Zero input still brings a value set from outside
  // into range: 725 loses two full turns and becomes 5.
  axis.Step(GetParam().input, 0.5f);
  EXPECT_NEAR(axis.value, GetParam().expected, 1e-4f);
}

// value, maxSpeed, min, max, wrap, input name, invert
INSTANTIATE_TEST_SUITE_P(Cases, AxisSteps,
                         testing::Values(AxisCase{"Turns", {10, 100, -180, 180, true, "", false}, 1, 60},
                                         AxisCase{"Inverted", {10, 100, -180, 180, true, "", true}, 1, -40},
                                         AxisCase{"LockedByZeroSpeed", {10, 0, -180, 180, true, "", false}, 1, 10},
                                         AxisCase{"WrapsPastTheTop", {170, 100, -180, 180, true, "", false}, 1, -140},
                                         AxisCase{
                                             "WrapsPastTheBottom", {-170, 100, -180, 180, true, "", false}, -1, 140},
                                         AxisCase{"ClampsAtTheTop", {0.9f, 2, 0, 1, false, "", false}, 1, 1},
                                         AxisCase{"ClampsAtTheBottom", {0.1f, 2, 0, 1, false, "", false}, -1, 0},
                                         AxisCase{"CodeSetValueWrapped", {725, 100, -180, 180, true, "", false}, 0, 5},
                                         AxisCase{"CodeSetValueClamped", {7, 2, 0, 1, false, "", false}, 0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OrbitAxis, DistanceGoesTheShortWayRoundOnlyWhenWrapping) {
  OrbitAxis wrapping{170, 0, -180, 180, true, "", false};
  // The result is signed: +20 across the seam rather than -340 the long way back.
  EXPECT_NEAR(wrapping.DistanceTo(-170), 20, 1e-4f);
  OrbitAxis clamped{0.9f, 0, 0, 1, false, "", false};
  EXPECT_NEAR(clamped.DistanceTo(0.1f), -0.8f, 1e-4f);
}

constexpr float kOrbitDt = 1.0f / 60;

TEST(AxisRecentering, RecenterNowCoversMostOfTheWayWithinRecenteringTimeThenStops) {
  OrbitAxis axis{90, 300, -180, 180, true, "", false};
  AxisRecentering recentering;  // not enabled: only on request
  recentering.recenteringTime = 0.5f;
  // A full second, twice the recentring time, without a request.
  for (int i = 0; i < 60; ++i) recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_FLOAT_EQ(axis.value, 90) << "a disabled recentring does not start by itself";

  recentering.RecenterNow();
  recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_LT(axis.value, 90);
  EXPECT_GT(axis.value, 45) << "it eases back, it does not jump";
  // Starts at 1 because one step has been made already, so 30 steps, or 0.5 s, have passed in all.
  // By then less than 5% of the 90 degrees, 4.5, may be left.
  for (int i = 1; i < 30; ++i) recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_LT(axis.value, 90 * 0.05f);
  // The easing must end on the goal itself and clear its state, not creep towards it for ever.
  for (int i = 0; i < 60; ++i) recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_FLOAT_EQ(axis.value, 0);
  EXPECT_FALSE(recentering.isRecentering());
}

TEST(AxisRecentering, CrossesTheSeamTheShortWay) {
  OrbitAxis axis{170, 300, -180, 180, true, "", false};
  AxisRecentering recentering;
  recentering.recenteringTime = 0;
  recentering.RecenterNow();
  // The short way from 170 is +20, which makes 190, so the result must also be wrapped back into
  // range as -170.
  recentering.Step(axis, -170, kOrbitDt, false);
  EXPECT_NEAR(axis.value, -170, 1e-4f);
}

TEST(AxisRecentering, CancelAndInputStopIt) {
  OrbitAxis axis{90, 300, -180, 180, true, "", false};
  AxisRecentering recentering;
  recentering.RecenterNow();
  recentering.Step(axis, 0, kOrbitDt, false);
  const float afterOne = axis.value;
  recentering.CancelRecentering();
  // With enabled left false nothing starts it again after the cancel, so the value stays put.
  for (int i = 0; i < 30; ++i) recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_FLOAT_EQ(axis.value, afterOne);

  recentering.RecenterNow();
  recentering.Step(axis, 0, kOrbitDt, true);
  EXPECT_FLOAT_EQ(axis.value, afterOne) << "input wins over recentring";
  // Input ends the request for good; it isn't merely paused until the input stops.
  EXPECT_FALSE(recentering.isRecentering());
}

TEST(AxisRecentering, EnabledStartsAfterWaitTimeWithoutInput) {
  OrbitAxis axis{60, 300, -180, 180, true, "", false};
  AxisRecentering recentering;
  recentering.enabled = true;
  recentering.waitTime = 1;
  recentering.recenteringTime = 0;
  for (int i = 0; i < 30; ++i) recentering.Step(axis, 0, kOrbitDt, false);
  recentering.Step(axis, 0, kOrbitDt, true);  // input half way restarts the wait
  // 58 steps are about 0.97 s, just short of the wait. With the 30 steps before the input they
  // would exceed 1 s, so the value would already have moved if input had not reset the wait.
  for (int i = 0; i < 58; ++i) recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_FLOAT_EQ(axis.value, 60);
  // 61 steps without input pass the 1 s wait, with a step to spare for rounding; a recentring time
  // of 0 then goes to the goal at once.
  for (int i = 0; i < 3; ++i) recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_FLOAT_EQ(axis.value, 0);
  axis.value = 30;  // an enabled recentring keeps holding the goal
  // Once the wait is over a single step corrects the value again; no new wait begins.
  recentering.Step(axis, 0, kOrbitDt, false);
  EXPECT_FLOAT_EQ(axis.value, 0);
}

}  // namespace
}  // namespace engine
