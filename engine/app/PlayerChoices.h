#pragma once
// The player's choices of the pause menu's settings page that are not key bindings, kept
// in the stored settings: "MouseSensitivity" (1 until changed), "InvertMouse" (0 or 1;
// it inverts the pad's right stick too), "InterfaceScale" (1 until changed). Stored values out of range are brought
// into it. Main thread only.
#include "engine/window/PauseMenu.h"

namespace engine {

class PlayerChoices {
 public:
  static PauseMenu::Choices Load();
  static void SetMouseSensitivity(float sensitivity);
  static void SetInvertLook(bool invert);
  static void SetInterfaceScale(float scale);
};

}  // namespace engine
