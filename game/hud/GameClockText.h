#pragma once
// The HUD's clock: shows the day's time ("HH:MM", 24 hours) of the current day-night
// manager in the Text on its own object, rewritten only when the shown minute changes.
// Shows nothing while there is no manager.
#include <string>

#include "engine/core/Component.h"
#include "game/world/DayNightManager.h"

namespace engine {
class Text;
}

class GameClockText : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F&) {}

  // "07:05" for 7.09 hours; hours outside 0..24 wrap round the day.
  static std::string ClockText(float hours);

  // The scene's clock (blank without one).
  static void DeclareDependencies(engine::DependencyList& d);

  void Update() override;

 private:
  int shownMinute_ = -1;
  engine::Ptr<DayNightManager> clock_;
};
