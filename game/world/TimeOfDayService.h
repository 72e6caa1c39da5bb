#pragma once
// The time of day of this run, carried from one load of the game scene to the next (a trip
// to the skin shop or a fresh start after a death), so the day goes on where it was left.
// App-wide and in memory only: a new run starts at the hour the scene gives.
#include <optional>

class TimeOfDayService {
 public:
  // The hour the last game scene left off at; none before the first one has closed.
  std::optional<float> Recall() const { return hours_; }
  void Keep(float hours) { hours_ = hours; }

 private:
  std::optional<float> hours_;
};
