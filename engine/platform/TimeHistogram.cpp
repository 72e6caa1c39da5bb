/*
 * Counts times in buckets and answers percentiles by walking the counts from the shortest bucket
 * up.
 */
#include "engine/platform/TimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t TimeHistogram::BucketOf(double ms) {
  if (!(ms > kLowestMs)) return 0;
  // 16.7 ms gives ln(16700) / ln(1.01), about 977.2, so bucket 977.
  const double index = std::floor(std::log(ms / kLowestMs) / std::log(kGrowth));
  return std::min(static_cast<std::size_t>(index), kBuckets - 1);
}

void TimeHistogram::AddMs(double ms) {
  if (!(ms >= 0)) ms = 0;  // a clock that stepped back, or NaN
  const std::size_t bucket = BucketOf(ms);
  ++counts_[bucket];
  largest_[bucket] = std::max(largest_[bucket], ms);
  ++count_;
  maxMs_ = std::max(maxMs_, ms);
}

double TimeHistogram::PercentileMs(double p) const {
  if (count_ == 0) return 0;
  const auto rank = static_cast<std::uint64_t>(std::ceil(p * static_cast<double>(count_)));
  // Keeps the rank on a recorded time: p = 0 asks for the first, and 0.99 of 50 times, 49.5, for
  // the 50th.
  const std::uint64_t wanted = std::clamp<std::uint64_t>(rank, 1, count_);
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < kBuckets; ++i) {
    seen += counts_[i];
    if (seen >= wanted) return largest_[i];
  }
  return maxMs_;
}

}  // namespace engine
