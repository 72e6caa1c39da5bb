// The input tests' game: its keys for the on-screen buttons are the real game's, so that
// the scripts and keys below read as a player's would. Set before any test makes a world.
#include "engine/input/KeyBindings.h"

namespace {
using engine::KeyAction;
using engine::KeyCode;

KeyAction Shortcut(const char* button, KeyCode key, bool toggles = false) {
  return {button, button, {key, KeyCode::None}, button, toggles, std::nullopt};
}

const bool kShortcutTableSet = [] {
  engine::KeyBindings::SetGameTable({Shortcut("Jump", KeyCode::Space),
                                     Shortcut("Attack", KeyCode::F),
                                     Shortcut("Crouch", KeyCode::C, true),
                                     Shortcut("Emote", KeyCode::Q),
                                     Shortcut("Camera", KeyCode::V),
                                     Shortcut("Quest", KeyCode::Return),
                                     {"Eat", "eat", {KeyCode::E, KeyCode::None}, nullptr, false, std::nullopt}});
  return true;
}();
}  // namespace
