/*
 * Merges the state of the connected pads into one set of stick and button values and passes
 * changes on to the virtual controls. SetState stores a pad's latest state and notes new presses;
 * Feed then combines the pads, applies toggles and sends what differs from the values last
 * accepted. The first pad to connect registers the names, and the last one to go releases and
 * unregisters them, so the records of what was sent start clean at the next connection.
 */
#include "engine/window/GamepadFeed.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/VirtualControls.h"

namespace engine {
namespace {

// Radial dead zone, rescaled so that just past it reads as nearly 0, not 0.2.
glm::vec2 WithDeadZone(glm::vec2 stick) {
  // A stick of length 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 in the same direction. The early return
  // also keeps a centred stick from dividing by zero, and the cap holds a corner such as (1, 1) to
  // length 1.
  const float length = std::hypot(stick.x, stick.y);
  if (length <= GamepadFeed::kDeadZone) return glm::vec2(0.0f);
  const float scaled = std::fmin((length - GamepadFeed::kDeadZone) / (1.0f - GamepadFeed::kDeadZone), 1.0f);
  return stick * (scaled / length);
}

// The stick pushed furthest among the pads.
glm::vec2 Strongest(glm::vec2 a, glm::vec2 b) { return glm::dot(b, b) > glm::dot(a, a) ? b : a; }

}  // namespace

GamepadFeed::~GamepadFeed() {
  if (!pads_.empty()) Unregister();
}

void GamepadFeed::Register() {
  for (const PadAxis& axis : axes_) controls_.RegisterAxis(axis.name);
  for (const KeyAction& a : bindings_.actions())
    if (a.pad && a.button) controls_.RegisterButton(a.button);
}

void GamepadFeed::Unregister() {
  // Let go first, for names an on-screen control keeps registered.
  for (std::size_t i = 0; i < axes_.size(); ++i)
    if (sentAxes_[i] != 0) controls_.SetAxisValue(axes_[i].name, 0);
  const auto& actions = bindings_.actions();
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (sentActions_[i]) controls_.ReleaseButton(actions[i].button);
  sentAxes_.assign(axes_.size(), 0.0f);
  sentActions_.assign(actions.size(), false);
  toggled_.assign(actions.size(), false);
  pressed_.fill(false);
  for (const PadAxis& axis : axes_) controls_.UnregisterAxis(axis.name);
  for (const KeyAction& a : actions)
    if (a.pad && a.button) controls_.UnregisterButton(a.button);
}

void GamepadFeed::Connect(int pad) {
  if (pads_.contains(pad)) return;
  if (pads_.empty()) Register();
  pads_[pad] = Pad{};
}

void GamepadFeed::Disconnect(int pad) {
  // An unknown or already removed pad stops here, so Unregister does not run twice.
  if (pads_.erase(pad) == 0) return;
  if (pads_.empty()) Unregister();
}

void GamepadFeed::SetState(int pad, const PadState& state) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  Pad& p = it->second;
  if (p.ignoreHeld) {
    p.ignored = state.buttons;
    p.ignoreHeld = false;
  }
  // Saved before the overwrite below: the old filtered buttons tell a new press from one still
  // held.
  const PadButtons wasDown = p.state.buttons;
  p.state = state;
  for (std::size_t i = 0; i < p.ignored.size(); ++i) {
    if (!state.buttons[i]) p.ignored[i] = false;
    p.state.buttons[i] = state.buttons[i] && !p.ignored[i];
    // Flips rather than sets, so two presses before one Feed cancel out, as toggling twice would.
    if (p.state.buttons[i] && !wasDown[i]) pressed_[i] = !pressed_[i];
  }
}

bool GamepadFeed::toggledOn(std::string_view action) const {
  const auto index = bindings_.Find(action);
  return index && toggled_[*index];
}

void GamepadFeed::IgnoreHeldButtons() {
  for (auto& [id, p] : pads_) p.ignoreHeld = true;
}

void GamepadFeed::Feed() {
  if (pads_.empty()) return;
  glm::vec2 left(0.0f), right(0.0f);
  PadButtons held{};
  for (const auto& [id, pad] : pads_) {
    left = Strongest(left, WithDeadZone(pad.state.leftStick));
    right = Strongest(right, WithDeadZone(pad.state.rightStick));
    for (std::size_t i = 0; i < held.size(); ++i) held[i] = held[i] || pad.state.buttons[i];
  }

  if (invertLook_) right.y = -right.y;
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    const PadAxis& axis = axes_[i];
    const glm::vec2 stick = axis.stick == PadStick::Left ? left : right;
    const float value = (axis.vertical ? stick.y : stick.x) * axis.scale;
    // Recorded only once the controls accept it, so a refused value is tried again on the next
    // Feed.
    if (value != sentAxes_[i] && controls_.SetAxisValue(axis.name, value)) sentAxes_[i] = value;
  }
  const auto& actions = bindings_.actions();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i].pad || !actions[i].button) continue;
    const auto button = static_cast<std::size_t>(*actions[i].pad);
    const bool toggles = bindings_.Toggles(i);
    // An action that stops toggling forgets its state, so it starts off if it toggles again later.
    if (!toggles)
      toggled_[i] = false;
    else if (pressed_[button])
      toggled_[i] = !toggled_[i];
    const bool down = toggles ? toggled_[i] : held[button];
    if (down == sentActions_[i]) continue;
    if (down ? controls_.PressButton(actions[i].button) : controls_.ReleaseButton(actions[i].button))
      sentActions_[i] = down;
  }
  // Cleared only after the loop, because several actions may share one pad button.
  pressed_.fill(false);
}

}  // namespace engine
