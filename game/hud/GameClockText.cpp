/*
 * Turns the day-night manager's hours into a minute of the day on each update and rewrites the
 * label only when that differs from the last one handled. The value -1, which no real minute can
 * have, stands for a missing clock.
 */
#include "game/hud/GameClockText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/world/DayNightManager.h"

namespace {
constexpr int kMinutesPerDay = 24 * 60;

int MinuteOfDay(float hours) {
  const int minute = static_cast<int>(std::floor(static_cast<double>(hours) * 60.0));
  // The % operator keeps the sign, so a day is added before the second one: -0.5 hours gives -30,
  // then 1410, shown as 23:30.
  return ((minute % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
}
}  // namespace

std::string GameClockText::ClockText(float hours) {
  const int minute = MinuteOfDay(hours);
  char text[24];  // room for any two ints: the compiler cannot see that they are below 24 and 60
  std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
  return text;
}

void GameClockText::Update() {
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  const DayNightManager* clock = clock_.get();
  const int minute = clock ? MinuteOfDay(clock->timeOfDay) : -1;
  if (minute == shownMinute_) return;
  shownMinute_ = minute;
  label->text = clock ? ClockText(clock->timeOfDay) : std::string();
}

void GameClockText::DeclareDependencies(engine::DependencyList& d) { d.Optional(&GameClockText::clock_); }
