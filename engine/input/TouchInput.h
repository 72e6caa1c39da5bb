#pragma once
// The touch facility: named virtual axes and buttons. On-screen controls (and game pads)
// register the names they feed while they are enabled and feed them; the game reads them
// by name. The names are the game's: its controls' scene data, its key table (KeyBindings)
// and its pad axes (PadAxes) give them.
// Rules (see VirtualControls): registrations are counted per name; reading a name that
// nobody registered gives 0 / false; feeding one does nothing and returns false; what is
// fed during a frame is applied at the next Input phase. The state belongs to the current
// world, like the keyboard's (see Input.h).
#include <string>
#include <string_view>

namespace engine {

class TouchInput {
 public:
  static void RegisterAxis(const std::string& name);
  static void UnregisterAxis(std::string_view name);
  static void RegisterButton(const std::string& name);
  static void UnregisterButton(std::string_view name);

  static bool SetAxisValue(std::string_view name, float value);
  static bool PressButton(std::string_view name);
  static bool ReleaseButton(std::string_view name);

  static float GetAxis(std::string_view name);
  static bool GetButton(std::string_view name);      // held
  static bool GetButtonDown(std::string_view name);  // pressed this frame
  static bool GetButtonUp(std::string_view name);    // released this frame (true for exactly one frame)
};

}  // namespace engine
