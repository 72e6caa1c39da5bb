#include "engine/input/KeyboardFeed.h"

#include <algorithm>

#include "engine/input/KeyboardState.h"
#include "engine/input/VirtualControls.h"

namespace engine {

KeyboardFeed::~KeyboardFeed() {
  if (!registered_) return;
  // Let go first, for names an on-screen control keeps registered.
  for (std::size_t i = 0; i < kBindings.size(); ++i)
    if (sent_[i]) controls_.ReleaseButton(kBindings[i].button);
  for (const Binding& b : kBindings) controls_.UnregisterButton(b.button);
}

bool KeyboardFeed::Send(const char* button, bool down) {
  return down ? controls_.PressButton(button) : controls_.ReleaseButton(button);
}

void KeyboardFeed::Feed(const KeyboardState& keys) {
  if (!registered_) {
    if (std::none_of(kBindings.begin(), kBindings.end(), [&](const Binding& b) { return keys.WentDown(b.key); })) return;
    for (const Binding& b : kBindings) controls_.RegisterButton(b.button);
    registered_ = true;
  }
  for (std::size_t i = 0; i < kBindings.size(); ++i) {
    const Binding& b = kBindings[i];
    if (b.toggles && keys.WentDown(b.key)) toggled_[i] = !toggled_[i];
    const bool held = b.toggles ? toggled_[i] : keys.Held(b.key);
    if (held != sent_[i]) {
      if (Send(b.button, held)) sent_[i] = held;
    } else if (!b.toggles && keys.WentDown(b.key) && keys.WentUp(b.key)) {
      // Pressed and let go between two frames: the button goes down and up in this one.
      Send(b.button, !held);
      Send(b.button, held);
    }
  }
}

}  // namespace engine
