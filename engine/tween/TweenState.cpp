/*
 * Turns a tween's accumulated time into eased progress for its track, which is begun once, when
 * the delay has run out.
 */
#include "engine/tween/TweenState.h"

#include <cmath>

namespace engine {

void TweenState::Advance(float dt) {
  if (finished) return;
  if (TargetGone()) {
    finished = true;
    return;
  }
  elapsed += dt;
  if (elapsed < delay) return;
  if (!started) {
    started = true;
    track->Begin();
  }
  const double playTime = elapsed - delay;
  if (duration <= 0 || (loops >= 0 && playTime >= static_cast<double>(duration) * loops)) {
    Complete();
    return;
  }
  const double plays = playTime / duration;
  const double index = std::floor(plays);
  const float within = static_cast<float>(plays - index);
  // With duration 0.5 and no delay, 0.6 seconds gives plays 1.2, so index 1 and within 0.2: a yoyo
  // is on its way back and eases 0.8.
  const bool backwards = loopType == LoopType::Yoyo && std::fmod(index, 2.0) == 1.0;
  track->Apply(Easing::Evaluate(ease, backwards ? 1.0f - within : within));
}

void TweenState::Complete() {
  if (finished) return;
  // Set before the callback runs, so a Kill(true) from inside it cannot complete the tween again.
  finished = true;
  if (TargetGone()) return;
  if (!started) {
    started = true;
    track->Begin();
  }
  // A yoyo that made an even number of plays ends back at its start.
  const bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
  track->Apply(endsAtStart ? 0.0f : 1.0f);
  if (onComplete) onComplete();
}

void TweenState::Kill(bool complete) {
  if (complete)
    Complete();
  else
    finished = true;
}

}  // namespace engine
