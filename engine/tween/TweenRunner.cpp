/*
 * Holds the world's tweens in a list and steps them from a Tweens phase handler that stays
 * registered as long as the runner lives. Finishing or killing a tween only marks its state; the
 * sweep at the end of the next step removes it.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace engine {

TweenRunner::TweenRunner(World& world) : world_(world) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Tweens, [this] { Advance(); });
}

TweenRunner::~TweenRunner() { world_.RemovePhaseHandler(phaseHandler_); }

void TweenRunner::Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

int TweenRunner::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished; }));
}

int TweenRunner::KillTweensOf(const Object& target, bool complete) {
  // A snapshot: completion callbacks may start or kill tweens.
  std::vector<std::shared_ptr<TweenState>> matching;
  for (const auto& t : tweens_)
    if (t->target == &target && !t->finished && !t->TargetGone()) matching.push_back(t);
  for (const auto& t : matching) t->Kill(complete);
  return static_cast<int>(matching.size());
}

void TweenRunner::Advance() {
  const Clock& clock = world_.clock();
  // Completion callbacks may start tweens: those wait for the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, because a callback that adds a tween can reallocate the vector under
    // a reference.
    const std::shared_ptr<TweenState> tween = tweens_[i];
    tween->Advance(tween->createdFrame == clock.frameCount ? 0.0f : clock.deltaTime);
  }
  // Erasing waits for the loop to end, so indices below count stay valid.
  std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

}  // namespace engine
