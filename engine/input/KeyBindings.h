#pragma once
// The player's keys for the game's actions. The game hands its table of actions (name,
// what the menu calls it, default keys, the virtual button it feeds, the pad button
// that does it too) to SetGameTable once, before any world is made; each world's input
// then holds a KeyBindings made from it, which the keyboard and pad feeds, the game's
// components (Input::GetAction) and the pause menu all read.
//
// Rules: each action has kSlots keys (None for an empty one). A key does one thing: binding
// it to an action takes it off wherever else it was. Escape and F11 (the menu, full
// screen) are never bound. An action marked toggles (crouch) goes on and off with each
// press, unless the player chose to hold it instead (SetHoldToggles).
// Stored settings: "Keys.<name>" = the key names of the slots separated by a space
// ("W UpArrow"), kept only for actions changed from their defaults; "HoldToggles" = 1.
// A stored key that is not a key name, a reserved key or a key already taken is dropped
// (logged) and the action keeps its default for that slot. Main thread only.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardState;

// A game pad's buttons by where they sit (A is South on most pads).
enum class PadButton { South, East, West, North, RightShoulder, Back, Count };

struct KeyAction {
  static constexpr int kSlots = 2;
  const char* name;   // stable: stored settings and Input::GetAction use it
  const char* label;  // what it does, as the menu says it
  std::array<KeyCode, kSlots> defaults{};
  const char* button = nullptr;  // the virtual button of the touch facility it feeds, if any
  bool toggles = false;          // on and off with each press (unless held by choice)
  std::optional<PadButton> pad;  // the pad's button for it, if any (feeds the same button)
};

class KeyBindings {
 public:
  static constexpr int kSlots = KeyAction::kSlots;

  static void SetGameTable(std::vector<KeyAction> actions);
  static const std::vector<KeyAction>& GameTable();

  explicit KeyBindings(std::vector<KeyAction> actions = GameTable());

  const std::vector<KeyAction>& actions() const { return actions_; }
  std::size_t size() const { return actions_.size(); }
  std::optional<std::size_t> Find(std::string_view name) const;
  KeyCode Key(std::size_t action, int slot) const { return keys_[action][static_cast<std::size_t>(slot)]; }
  // "W / UpArrow", "Space"; "none" when no key is bound.
  std::string KeysText(std::size_t action) const;

  static bool IsReserved(KeyCode key) { return key == KeyCode::Escape || key == KeyCode::F11; }
  // False (nothing changed) for a reserved key. None empties the slot.
  bool Bind(std::size_t action, int slot, KeyCode key);
  void ResetToDefaults();
  bool holdToggles() const { return holdToggles_; }
  void SetHoldToggles(bool hold) { holdToggles_ = hold; }
  // The action goes on and off with each press (it is marked so and not held by choice).
  bool Toggles(std::size_t action) const { return actions_[action].toggles && !holdToggles_; }

  bool Held(std::size_t action, const KeyboardState& keys) const;
  bool WentDown(std::size_t action, const KeyboardState& keys) const;
  bool WentUp(std::size_t action, const KeyboardState& keys) const;

  // The stored keys replace the defaults (see the rules above); Store writes them.
  void LoadStored();
  void Store() const;

 private:
  std::vector<KeyAction> actions_;
  std::vector<std::array<KeyCode, kSlots>> keys_;
  bool holdToggles_ = false;
};

}  // namespace engine
