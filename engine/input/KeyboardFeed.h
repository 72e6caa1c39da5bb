#pragma once
// Keyboard shortcuts for the on-screen buttons, fed into the touch facility's virtual
// controls the way a game pad feeds its buttons:
//   Space "Jump", F "Attack", Q "Emote", V "Camera",  held while the key is held
//   Enter "Quest" (take the quest, collect its reward)
//   C "Crouch"                                         toggles on each press
// The names are registered from the first press of one of these keys on (as a pad
// registers when it is plugged in), so until then they are only what other controls made
// them. Only changes are fed, so a keyboard at rest does not cancel a finger or a pad
// holding the same button. When the feed goes it lets go of what it held.
#include <array>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardState;
class VirtualControls;

class KeyboardFeed {
 public:
  struct Binding {
    KeyCode key;
    const char* button;
    bool toggles;
  };
  static constexpr std::array<Binding, 6> kBindings = {{{KeyCode::Space, "Jump", false},
                                                        {KeyCode::F, "Attack", false},
                                                        {KeyCode::C, "Crouch", true},
                                                        {KeyCode::Q, "Emote", false},
                                                        {KeyCode::V, "Camera", false},
                                                        {KeyCode::Return, "Quest", false}}};

  explicit KeyboardFeed(VirtualControls& controls) : controls_(controls) {}
  ~KeyboardFeed();
  KeyboardFeed(const KeyboardFeed&) = delete;
  KeyboardFeed& operator=(const KeyboardFeed&) = delete;

  // Once a frame, after the keyboard's changes are applied and before the controls' are,
  // so a button changes in the same frame as its key.
  void Feed(const KeyboardState& keys);

 private:
  bool Send(const char* button, bool down);

  VirtualControls& controls_;
  bool registered_ = false;
  std::array<bool, kBindings.size()> sent_{};     // what each button was last fed
  std::array<bool, kBindings.size()> toggled_{};  // toggle bindings: on or off
};

}  // namespace engine
