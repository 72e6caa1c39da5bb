/*
 * Feeds samples to a TimeHistogram and compares its percentiles with an exact answer or with
 * values worked out by hand. The first test keeps every sample in a vector beside the histogram,
 * so that sorting the vector can judge the bucketed result. The second covers negative, NaN, zero,
 * tiny and huge times, and an empty histogram.
 */
#include "engine/platform/TimeHistogram.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::TimeHistogram;

double ExactNearestRank(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  // Nearest rank: 0.5 of 5 values is ceil(2.5), the 3rd. p = 0 gives rank 0, which clamp lifts to
  // 1. The vector must not be empty.
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Frame times spread over four orders of magnitude, with a long tail.
TEST(TimeHistogram, PercentilesStayWithinOnePercentAboveTheExactValue) {
  std::mt19937 random(7);
  std::lognormal_distribution<double> frameMs(1.0, 1.2);
  std::vector<double> all;
  TimeHistogram histogram;
  for (int i = 0; i < 200000; ++i) {
    const double ms = frameMs(random);
    all.push_back(ms);
    histogram.AddMs(ms);
  }
  for (double p : {0.0, 0.01, 0.5, 0.9, 0.99, 0.999, 1.0}) {
    const double exact = ExactNearestRank(all, p);
    EXPECT_GE(histogram.PercentileMs(p), exact) << p;
    EXPECT_LE(histogram.PercentileMs(p), exact * 1.01) << p;
  }
  EXPECT_DOUBLE_EQ(histogram.MaxMs(), *std::max_element(all.begin(), all.end()));
  EXPECT_EQ(histogram.count(), all.size());
}

TEST(TimeHistogram, TimesOutsideTheRangeAndBrokenOnesAreKept) {
  TimeHistogram histogram;
  for (double ms : {-3.0, std::nan(""), 0.0, 1e-7, 2e7}) histogram.AddMs(ms);
  EXPECT_EQ(histogram.count(), 5u);
  // A step back or NaN counts as no time; everything under a microsecond shares the first bucket.
  EXPECT_DOUBLE_EQ(histogram.PercentileMs(0.5), 1e-7);
  // Rank ceil(0.8 * 5) = 4 is 1e-7 itself, while 0.5 asked for rank 3, a zero, and got the largest
  // time in the shared bucket.
  EXPECT_DOUBLE_EQ(histogram.PercentileMs(0.8), 1e-7);
  EXPECT_DOUBLE_EQ(histogram.PercentileMs(1.0), 2e7);
  EXPECT_DOUBLE_EQ(histogram.MaxMs(), 2e7);
  EXPECT_DOUBLE_EQ(TimeHistogram().PercentileMs(0.5), 0.0);
  EXPECT_TRUE(TimeHistogram().empty());
}

}  // namespace
