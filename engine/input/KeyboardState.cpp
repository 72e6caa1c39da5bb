/*
 * Turns the queued key changes into one frame's held, down and up bits, working on the bitsets by
 * key index.
 */
#include "engine/input/KeyboardState.h"

namespace engine {

void KeyboardState::Apply() {
  wentDown_.reset();
  wentUp_.reset();
  for (const auto& [key, down] : pending_) {
    const std::size_t i = Index(key);
    // The range check must come before test(), which throws on an index past the end.
    if (key == KeyCode::None || i >= held_.size() || held_.test(i) == down) continue;  // repeats change nothing
    held_.set(i, down);
    (down ? wentDown_ : wentUp_).set(i);
  }
  pending_.clear();
}

}  // namespace engine
