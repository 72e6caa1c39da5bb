/*
 * Feeds LoopTimes made-up time points instead of a running clock, so its rate and percentiles can
 * be compared with exact figures. Iterations are added in time order, each starting where the last
 * one ended.
 */
#include <gtest/gtest.h>

#include "engine/platform/LoopTimes.h"

namespace {

using engine::LoopTimes;
using std::chrono::milliseconds;

struct LoopCase {
  const char* name;
  int iterations;
  int msEach;
  double fps;  // expected
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopRate : public testing::TestWithParam<LoopCase> {};

// Back-to-back iterations of the same length, with a slow first one (shader builds) that
// the rate must not see.
TEST_P(LoopRate, CountsOnlyWallTimeAfterTheFirstSecond) {
  LoopTimes times;
  auto t = LoopTimes::Clock::time_point{} + std::chrono::hours(1);
  times.Add(t, t + milliseconds(400));
  t += milliseconds(400);
  for (int i = 0; i < GetParam().iterations; ++i, t += milliseconds(GetParam().msEach))
    times.Add(t, t + milliseconds(GetParam().msEach));
  // In the steady case, counting the slow start would give 301 iterations in 3.4 s, about 88.5
  // instead of 100. The short case ends after 400 + 50 * 10 = 900 ms, within the first second, so
  // its rate is 0.
  EXPECT_NEAR(times.Fps(), GetParam().fps, 1e-6);
  EXPECT_DOUBLE_EQ(times.MaxMs(), 400.0);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopRate,
                         testing::Values(LoopCase{"SteadyAfterASlowStart", 300, 10, 100.0},
                                         LoopCase{"Fast", 2000, 2, 500.0}, LoopCase{"TooShortToTell", 50, 10, 0.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LoopTimes, PercentilesAreNearestRankOfWholeIterations) {
  LoopTimes times;
  auto t = LoopTimes::Clock::time_point{};
  for (int ms : {5, 1, 4, 2, 3, 100, 6, 7, 8, 9}) {
    times.Add(t, t + milliseconds(ms));
    t += milliseconds(ms);
  }
  // Sorted, the ten values are 1 to 9 and 100. Rank 0.5 * 10 is the 5th, 5 ms; 0.99 * 10 = 9.9
  // rounds up to the 10th, 100 ms.
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.5), 5.0);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.99), 100.0);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.0), 1.0);
  EXPECT_DOUBLE_EQ(times.MaxMs(), 100.0);
  EXPECT_FALSE(times.empty());
  EXPECT_TRUE(LoopTimes().empty());
  EXPECT_DOUBLE_EQ(LoopTimes().PercentileMs(0.5), 0.0);
}

}  // namespace
