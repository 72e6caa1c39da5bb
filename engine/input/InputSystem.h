#pragma once
// The input of one world: the keyboard, the virtual controls of the touch facility (with
// the keyboard's shortcuts for them, see KeyboardFeed) and an optional input script. Game
// code reads it through Input and TouchInput.
//
// Everything fed to it during a frame (window events, on-screen controls, the script) is
// applied at the next Input phase, which runs before Update: a key pressed between two
// frames is "down" in the whole of the following frame and in no other.
#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/KeyboardFeed.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/VirtualControls.h"

namespace engine {

class InputSystem final : public Subsystem {
 public:
  explicit InputSystem(World& world);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  KeyboardState& keyboard() { return keyboard_; }
  VirtualControls& controls() { return controls_; }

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

 private:
  void OnInputPhase();

  World& world_;
  int phaseHandler_ = 0;
  KeyboardState keyboard_;
  VirtualControls controls_;
  KeyboardFeed shortcuts_{controls_};
  std::unique_ptr<InputScriptPlayer> script_;
  ElementTapHandler tapElement_;
};

}  // namespace engine
