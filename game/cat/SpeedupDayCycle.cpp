#include "game/cat/SpeedupDayCycle.h"

#include "game/cat/Player.h"
#include "game/world/DayNightManager.h"
#include "engine/animation/Animator.h"

namespace {
// The player's cat knows its scene's clock; a scene without one has no day to speed up.
DayNightManager* ClockOf(const engine::Animator& animator) {
  const Player* player = animator.GetComponent<Player>();
  return player ? player->dayClock() : nullptr;
}
}  // namespace

void SpeedupDayCycle::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  DayNightManager* clock = ClockOf(animator);
  if (!clock) return;
  speedBeforeSpeedup = clock->speed;
  clock->speed = speedBeforeSpeedup * kFactor;
}

void SpeedupDayCycle::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  if (DayNightManager* clock = ClockOf(animator)) clock->speed = speedBeforeSpeedup;
}
