#pragma once
// Game controllers as the game sees them: through the touch facility's virtual controls,
// beside the keyboard and the on-screen controls. While at least one pad is connected
// the feed registers the names it drives:
//   sticks   the virtual axes of the game's pad axes (PadAxes.h)
//   buttons  the virtual button of each action of the key bindings that names a pad
//            button: held while held, or on and off with each press for an action that
//            toggles (unless the player holds it)
// Values are fed only when they change, so a pad at rest does not cancel a finger on the
// on-screen stick. Several pads: the stick pushed furthest counts, a button counts as held
// while any pad holds it. When the last pad goes, everything it held is let go.
#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyBindings.h"
#include "engine/input/PadAxes.h"

namespace engine {

class VirtualControls;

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

  // Controls and bindings outlive the feed.
  GamepadFeed(VirtualControls& controls, const KeyBindings& bindings, std::vector<PadAxis> axes)
      : controls_(controls),
        bindings_(bindings),
        axes_(std::move(axes)),
        sentAxes_(axes_.size()),
        sentActions_(bindings.size()),
        toggled_(bindings.size()) {}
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
  // Pushing the right stick up looks down.
  void SetInvertLook(bool invert) { invertLook_ = invert; }
  // A toggling action's button is on.
  bool toggledOn(std::string_view action) const;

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
  const KeyBindings& bindings_;
  std::map<int, Pad> pads_;
  std::vector<PadAxis> axes_;
  // What was fed last: by axis and by action.
  std::vector<float> sentAxes_;
  std::vector<bool> sentActions_;
  std::vector<bool> toggled_;  // by action: a toggling action is on
  PadButtons pressed_{};       // buttons that went down on some pad since the last Feed
  bool invertLook_ = false;
};

}  // namespace engine
