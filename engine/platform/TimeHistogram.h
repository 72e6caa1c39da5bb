#pragma once
// Durations in fixed memory, for runs of any length: a histogram of logarithmic buckets
// 1% wide from 1 microsecond to 100 seconds (shorter and longer times go to the end
// buckets), each keeping the largest time it got.
//
//   TimeHistogram frames;
//   frames.AddMs(16.7);
//   frames.PercentileMs(0.99);
//
// A percentile is the largest time in the bucket that holds the nearest rank: one of the
// recorded times, never below the exact nearest-rank value and, within the range, less than
// 1% above it (exact when the times around the rank are equal or more than 1% apart). The
// end buckets answer with their largest time. The largest time is exact.
#include <array>
#include <cstdint>

namespace engine {

class TimeHistogram {
 public:
  void AddMs(double ms);

  bool empty() const { return count_ == 0; }
  std::uint64_t count() const { return count_; }
  // The time that p (0..1) of the times stay within; 0 without times.
  double PercentileMs(double p) const;
  double MaxMs() const { return maxMs_; }

 private:
  static constexpr double kLowestMs = 1e-3;
  static constexpr double kHighestMs = 1e5;
  static constexpr double kGrowth = 1.01;
  // ln(kHighestMs / kLowestMs) / ln(kGrowth), rounded up.
  static constexpr std::size_t kBuckets = 1852;

  static std::size_t BucketOf(double ms);

  std::array<std::uint64_t, kBuckets> counts_{};
  std::array<double, kBuckets> largest_{};
  std::uint64_t count_ = 0;
  double maxMs_ = 0;
};

}  // namespace engine
