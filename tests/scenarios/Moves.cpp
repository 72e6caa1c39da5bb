#include "scenarios/Moves.h"

#include <cstdio>

namespace scenario {

Moves& Moves::At(double time, const std::string& event) {
  t_ = time;
  return Line(event);
}

Moves& Moves::Hold(const char* key, double seconds) {
  t_ += 0.1;
  Line(std::string("key down ") + key);
  t_ += seconds;
  return Line(std::string("key up ") + key);
}

Moves& Moves::Strikes(int count) {
  for (int i = 0; i < count; ++i) {
    t_ += 0.3;
    Line("key tap F");
  }
  t_ += 0.6;
  return *this;
}

Moves& Moves::Line(const std::string& event) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f ", t_);
  text_ += stamp + event + "\n";
  return *this;
}

// South along the park's west pavement, west through the gap between the houses into the back
// yard, then to each mouse's corner in turn, where one strike catches it. No strike may follow
// a catch: near the mouse's drop it would send the cat to eat it.
Moves HuntTheMice() {
  Moves m;
  m.At(0.5, "tap HUD/Quest/QuestButton");
  m.Hold("D", 1.0).Hold("W", 7.68).Hold("D", 1.0).Hold("W", 6.35).Strikes(1);  // by the gap
  m.Hold("A", 1.0).Hold("W", 0.43).Hold("D", 1.0).Hold("W", 3.2).Strikes(1);   // north-west
  m.Hold("A", 1.0).Hold("W", 2.9).Strikes(1);                                  // south-west
  m.Hold("A", 1.0).Hold("W", 3.0).Hold("A", 1.0).Hold("W", 0.5);               // past the crates
  m.Hold("D", 1.0).Hold("W", 0.6).Strikes(1);                                  // south-east
  return m;
}

}  // namespace scenario
