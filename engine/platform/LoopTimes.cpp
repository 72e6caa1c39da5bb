/*
 * Records each iteration's length and derives a rate from wall time, gaps between iterations
 * included.
 */
#include "engine/platform/LoopTimes.h"

namespace engine {

void LoopTimes::Add(Clock::time_point begin, Clock::time_point end) {
  if (ms_.empty()) loopBegin_ = begin;
  ms_.AddMs(std::chrono::duration<double, std::milli>(end - begin).count());
  // The histogram still gets these early iterations; only the rate skips them.
  if (end - loopBegin_ < std::chrono::seconds(1)) return;
  if (counted_ == 0) countedBegin_ = begin;
  ++counted_;
  lastEnd_ = end;
}

double LoopTimes::Fps() const {
  const double seconds = std::chrono::duration<double>(lastEnd_ - countedBegin_).count();
  return counted_ > 0 && seconds > 0 ? static_cast<double>(counted_) / seconds : 0.0;
}

}  // namespace engine
