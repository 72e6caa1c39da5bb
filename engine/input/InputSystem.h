#pragma once
// The input of one world: the keyboard, the player's key bindings (made from the game's
// table, see KeyBindings), the virtual controls of the touch facility (with the keyboard's
// keys for them, see KeyboardFeed) and an optional input script. Game code reads it
// through Input and TouchInput.
//
// Everything fed to it during a frame (window events, on-screen controls, the script) is
// applied at the next Input phase, which runs before Update: a key pressed between two
// frames is "down" in the whole of the following frame and in no other.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyboardFeed.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/VirtualControls.h"

namespace engine {

// What the player used last: the screen (a finger, a click, a scripted tap on an element),
// the keyboard or a game pad.
enum class InputDevice { Screen, Keyboard, Gamepad };

class InputSystem final : public Subsystem {
 public:
  explicit InputSystem(World& world);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  KeyboardState& keyboard() { return keyboard_; }
  VirtualControls& controls() { return controls_; }
  KeyBindings& keyBindings() { return keyBindings_; }

  // Plays the script from the next Input phase on (replacing any script playing); its
  // times are game times of this world. A refused event throws InputScriptError out of
  // the frame that fires it.
  void PlayScript(InputScript script);
  bool scriptFinished() const { return !script_ || script_->finished(); }

  // The interface's way to take the script's "tap PATH" events (empty: none can be taken).
  void SetElementTapHandler(ElementTapHandler handler) { tapElement_ = std::move(handler); }

  // A window event, as a pointer to an SDL_Event; key presses and releases feed the
  // keyboard (at the next Input phase). True if it was one of those, repeats included.
  bool HandleSdlEvent(const void* sdlEvent);

  // The screen at first. A key going down switches to the keyboard at the Input phase;
  // pointers and pads say so themselves, before they act, so that a listener (the
  // on-screen controls) can show what the first touch is meant to hit.
  InputDevice lastDevice() const { return lastDevice_; }
  void NoteDeviceUsed(InputDevice device);
  // Raised when the device changes, with the new one.
  Event<InputDevice> onDeviceChanged;

 private:
  void OnInputPhase();

  World& world_;
  int phaseHandler_ = 0;
  KeyboardState keyboard_;
  VirtualControls controls_;
  KeyBindings keyBindings_;
  KeyboardFeed shortcuts_{controls_, keyBindings_};
  std::unique_ptr<InputScriptPlayer> script_;
  ElementTapHandler tapElement_;
  InputDevice lastDevice_ = InputDevice::Screen;
};

}  // namespace engine
