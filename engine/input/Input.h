#pragma once
// The keyboard as the game reads it. The state belongs to the current world
// (World::Current(), see InputSystem): a new world starts with no key held.
// Without a current world every key reads as up and feeding does nothing.
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class Input {
 public:
  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame (true for exactly one frame)

  // "Horizontal": Left/Right arrows or A/D; "Vertical": Down/Up arrows or S/W.
  // -1, 0 or 1 (opposite keys cancel out). Keys are not smoothed, so GetAxis is GetAxisRaw.
  // Any other name throws std::invalid_argument. The touch facility's axes of the same
  // names are separate: see TouchInput.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  // The keys the player bound to an action of the game's table (KeyBindings): held, went
  // down, went up this frame. A name not in the table throws std::invalid_argument.
  static bool GetAction(std::string_view action);
  static bool GetActionDown(std::string_view action);
  static bool GetActionUp(std::string_view action);

  // A key went down or up (window events, tests); applied at the next Input phase.
  static void SetKeyState(KeyCode key, bool down);
};

}  // namespace engine
