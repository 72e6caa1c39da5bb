#pragma once
// The SDL game controllers plugged in, opened and closed as they come and go, read
// each frame into a GamepadFeed.
#include <map>
#include <optional>
#include <vector>

#include "engine/window/GamepadFeed.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlGamepads {
 public:
  // Menu buttons: Start, the D-pad and A, for the pause menu.
  enum class MenuButton { Start, Up, Down, Left, Right, Confirm };

  // A pad failing to start is logged, not fatal.
  SdlGamepads(VirtualControls& controls, const KeyBindings& bindings, std::vector<PadAxis> axes);
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Takes device arrivals and removals; a menu button pressed comes back.
  std::optional<MenuButton> HandleEvent(const SDL_Event& event);
  // Reads every open pad and feeds what changed. While paused nothing is fed, and buttons
  // still held when the game goes on count only once let go.
  void Feed(bool paused);
  int connected() const { return static_cast<int>(open_.size()); }
  void SetInvertLook(bool invert) { feed_.SetInvertLook(invert); }

 private:
  bool started_ = false;
  GamepadFeed feed_;
  std::map<int, _SDL_GameController*> open_;  // by instance id
};

}  // namespace engine
