/*
 * Turns key state into presses and releases of virtual buttons, sending only differences from what
 * sent_ records. Nothing is registered until a bound key goes down. From then on Feed works out
 * for each action whether its button should be down, and the destructor undoes both the presses
 * and the registration.
 */
#include "engine/input/KeyboardFeed.h"

#include "engine/input/KeyBindings.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/VirtualControls.h"

namespace engine {

KeyboardFeed::KeyboardFeed(VirtualControls& controls, const KeyBindings& bindings)
    : controls_(controls), bindings_(bindings), sent_(bindings.size()), toggled_(bindings.size()) {}

KeyboardFeed::~KeyboardFeed() {
  if (!registered_) return;
  const auto& actions = bindings_.actions();
  // Let go first, for names an on-screen control keeps registered.
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i].button && sent_[i]) controls_.ReleaseButton(actions[i].button);
  for (const KeyAction& a : actions)
    if (a.button) controls_.UnregisterButton(a.button);
}

bool KeyboardFeed::Send(const char* button, bool down) {
  return down ? controls_.PressButton(button) : controls_.ReleaseButton(button);
}

void KeyboardFeed::Feed(const KeyboardState& keys) {
  const auto& actions = bindings_.actions();
  if (!registered_) {
    bool pressed = false;
    for (std::size_t i = 0; i < actions.size(); ++i)
      pressed = pressed || (actions[i].button && bindings_.WentDown(i, keys));
    if (!pressed) return;
    for (const KeyAction& a : actions)
      if (a.button) controls_.RegisterButton(a.button);
    // Feed carries on from here, so the press that caused the registration reaches its button in
    // the same frame.
    registered_ = true;
  }
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const char* button = actions[i].button;
    if (!button) continue;
    const bool toggles = bindings_.Toggles(i);
    const bool wentDown = bindings_.WentDown(i, keys);
    // Clearing the state while the action does not toggle means it starts off if toggling is
    // chosen again.
    if (!toggles)
      toggled_[i] = false;
    else if (wentDown)
      toggled_[i] = !toggled_[i];
    const bool held = toggles ? toggled_[i] : bindings_.Held(i, keys);
    if (held != sent_[i]) {
      // A refused change is not recorded, so it is tried again at the next Feed.
      if (Send(button, held)) sent_[i] = held;
    } else if (!toggles && wentDown && bindings_.WentUp(i, keys)) {
      // Pressed and let go between two frames: the button goes down and up in this one.
      Send(button, !held);
      // The pair ends on the state sent_ already holds, which therefore stays as it is.
      Send(button, held);
    }
  }
}

}  // namespace engine
