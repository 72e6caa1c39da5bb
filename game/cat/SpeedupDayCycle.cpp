#include "game/cat/SpeedupDayCycle.h"

#include "game/world/DayNightManager.h"

// A scene without a clock has no day to speed up.
void SpeedupDayCycle::OnStateEnter(engine::Animator&, const engine::AnimatorState&) {
  DayNightManager* clock = DayNightManager::current.get();
  if (!clock) return;
  speedBeforeSpeedup = clock->speed;
  clock->speed = speedBeforeSpeedup * kFactor;
}

void SpeedupDayCycle::OnStateExit(engine::Animator&, const engine::AnimatorState&) {
  if (DayNightManager* clock = DayNightManager::current.get()) clock->speed = speedBeforeSpeedup;
}
