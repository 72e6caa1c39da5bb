#include "game/player/PlayerStateHooks.h"

#include "engine/animation/Animator.h"
#include "game/needs/NeedsController.h"
#include "game/player/Player.h"
#include "game/world/DayNightManager.h"

namespace {
// The player's cat knows its scene's clock; a scene without one has no day to speed up.
DayNightManager* ClockOf(const engine::Animator& animator) {
  const Player* player = animator.GetComponent<Player>();
  return player ? player->dayClock() : nullptr;
}
}  // namespace

void ConsumeOnAnimationEnd::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  // A cat without needs (the rival) shares the states but has nothing to consume.
  if (auto* needs = animator.gameObject().GetComponent<NeedsController>()) needs->Consume();
}

void SpeedupDayCycle::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  DayNightManager* clock = ClockOf(animator);
  if (!clock) return;
  speedBeforeSpeedup = clock->speed;
  clock->speed = speedBeforeSpeedup * kFactor;
}

void SpeedupDayCycle::OnStateExit(engine::Animator& animator, const engine::AnimatorState&) {
  if (DayNightManager* clock = ClockOf(animator)) clock->speed = speedBeforeSpeedup;
}
