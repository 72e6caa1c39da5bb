#pragma once
// Input scripts written as a player's moves, each starting a tenth of a second after the one
// before: turns and walks (keys held for so long) and strikes (the attack key), and the
// routes that several scenarios share.
#include <string>

namespace scenario {

class Moves {
 public:
  Moves& At(double time, const std::string& event);
  Moves& Hold(const char* key, double seconds);
  // Strikes every 0.3 s with the keyboard's attack key, then a pause for the last to land.
  Moves& Strikes(int count);
  Moves& Then(double pause, const std::string& event) { return At(t_ + pause, event); }
  double time() const { return t_; }
  const std::string& text() const { return text_; }

 private:
  Moves& Line(const std::string& event);
  double t_ = 0;
  std::string text_;
};

// From the spawn, the tutorial's mouse quest taken with the quest button and its four mice
// caught in their back yard; ends on the last strike, the cat beside that mouse's drop.
Moves HuntTheMice();

}  // namespace scenario
