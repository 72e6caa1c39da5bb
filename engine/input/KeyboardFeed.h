#pragma once
// The keyboard's keys for the on-screen buttons, fed into the touch facility's virtual
// controls the way a game pad feeds its buttons: each action of the bindings that names a
// button is held while one of its keys is held, or, for an action that toggles (crouch,
// unless the player holds it), goes on and off with each press.
// The names are registered from the first press of one of these keys on (as a pad
// registers when it is plugged in), so until then they are only what other controls made
// them. Only changes are fed, so a keyboard at rest does not cancel a finger or a pad
// holding the same button. When the feed goes it lets go of what it held. The bindings
// may change between frames (the player remaps a key): the next Feed follows them.
#include <vector>

namespace engine {

class KeyBindings;
class KeyboardState;
class VirtualControls;

class KeyboardFeed {
 public:
  // Both outlive the feed.
  KeyboardFeed(VirtualControls& controls, const KeyBindings& bindings);
  ~KeyboardFeed();
  KeyboardFeed(const KeyboardFeed&) = delete;
  KeyboardFeed& operator=(const KeyboardFeed&) = delete;

  // Once a frame, after the keyboard's changes are applied and before the controls' are,
  // so a button changes in the same frame as its key.
  void Feed(const KeyboardState& keys);

 private:
  bool Send(const char* button, bool down);

  VirtualControls& controls_;
  const KeyBindings& bindings_;
  bool registered_ = false;
  std::vector<bool> sent_;     // by action: what its button was last fed
  std::vector<bool> toggled_;  // by action: a toggling action is on
};

}  // namespace engine
