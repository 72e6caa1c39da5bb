#pragma once
// Game controllers as the game sees them: through the touch facility's virtual controls,
// beside the keyboard and the on-screen controls. While at least one pad is connected
// the feed registers the names it drives:
//   left stick   "HorizontalJoysitck", "VerticalJoystick" and "Horizontal", "Vertical"
//   right stick  "HorizontalJoysitckCamera", "VerticalJoysitckCamera"
//   buttons      Jump, Attack, Emote, Camera, Quest held while held; Crouch toggles on each press
// Values are fed only when they change, so a pad at rest does not cancel a finger on the
// on-screen stick. Several pads: the stick pushed furthest counts, a button counts as held
// while any pad holds it. When the last pad goes, everything it held is let go.
#include <array>
#include <map>

#include <glm/vec2.hpp>

namespace engine {

class VirtualControls;

enum class PadButton { Jump, Attack, Crouch, Emote, Camera, Quest, Count };
using PadButtons = std::array<bool, static_cast<std::size_t>(PadButton::Count)>;  // by PadButton

// One pad's state, already mapped: sticks -1..1 with up positive, before the dead zone.
struct PadState {
  glm::vec2 leftStick{0.0f};
  glm::vec2 rightStick{0.0f};
  PadButtons buttons{};

  bool& operator[](PadButton b) { return buttons[static_cast<std::size_t>(b)]; }
  bool operator[](PadButton b) const { return buttons[static_cast<std::size_t>(b)]; }
};

class GamepadFeed {
 public:
  static constexpr float kDeadZone = 0.2f;
  // The camera axes are added to the orbit each frame as they are: full tilt turns it
  // this many degrees a frame, and moves the height this much of its range.
  static constexpr float kCameraTurnPerFrame = 2.5f;
  static constexpr float kCameraRisePerFrame = 0.02f;

  explicit GamepadFeed(VirtualControls& controls) : controls_(controls) {}
  ~GamepadFeed();
  GamepadFeed(const GamepadFeed&) = delete;
  GamepadFeed& operator=(const GamepadFeed&) = delete;

  void Connect(int pad);
  void Disconnect(int pad);
  void SetState(int pad, const PadState& state);  // ignored for pads not connected
  // Buttons held at the next SetState read as up until they are let go (after the pause
  // menu, so the button that closed it does not also jump).
  void IgnoreHeldButtons();
  int connected() const { return static_cast<int>(pads_.size()); }
  bool crouching() const { return crouchOn_; }

  // Feeds what changed since the last call; once a frame, before the input is applied.
  void Feed();

 private:
  void Register();
  void Unregister();

  struct Pad {
    PadState state;  // buttons with the ignored ones taken out
    PadButtons ignored{};
    bool ignoreHeld = false;
  };

  VirtualControls& controls_;
  std::map<int, Pad> pads_;
  // What was fed last: axes in the order of the names above, buttons by PadButton.
  std::array<float, 6> sentAxes_{};
  PadButtons sentButtons_{};
  bool crouchOn_ = false;
};

}  // namespace engine
