#include "engine/platform/LoopTimes.h"

#include <algorithm>
#include <cmath>

namespace engine {

double NearestRankPercentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void LoopTimes::Add(Clock::time_point begin, Clock::time_point end) {
  if (ms_.empty()) loopBegin_ = begin;
  ms_.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
  if (end - loopBegin_ < std::chrono::seconds(1)) return;
  if (counted_ == 0) countedBegin_ = begin;
  ++counted_;
  lastEnd_ = end;
}

double LoopTimes::MaxMs() const { return ms_.empty() ? 0.0 : *std::max_element(ms_.begin(), ms_.end()); }

double LoopTimes::Fps() const {
  const double seconds = std::chrono::duration<double>(lastEnd_ - countedBegin_).count();
  return counted_ > 0 && seconds > 0 ? static_cast<double>(counted_) / seconds : 0.0;
}

}  // namespace engine
