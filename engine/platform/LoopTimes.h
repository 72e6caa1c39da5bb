#pragma once
// The times of a drawing loop's whole iterations (game step, draw submission, interface,
// swap): their spread, and how many went by per second of wall time once the loop had
// settled (its first second, with shader builds and first uploads, does not count). Fixed
// memory however long the loop runs; percentiles as TimeHistogram gives them.
#include <chrono>

#include "engine/platform/TimeHistogram.h"

namespace engine {

class LoopTimes {
 public:
  using Clock = std::chrono::steady_clock;

  // One iteration, from its beginning to its end; iterations come in order.
  void Add(Clock::time_point begin, Clock::time_point end);

  bool empty() const { return ms_.empty(); }
  double PercentileMs(double p) const { return ms_.PercentileMs(p); }
  double MaxMs() const { return ms_.MaxMs(); }
  // Iterations per second of wall time counted from the first that ended a second or
  // more after the loop began; 0 if the loop did not run that long.
  double Fps() const;

 private:
  TimeHistogram ms_;
  Clock::time_point loopBegin_{};
  Clock::time_point countedBegin_{};
  Clock::time_point lastEnd_{};
  long long counted_ = 0;
};

}  // namespace engine
