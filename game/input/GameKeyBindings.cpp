/*
 * Builds the action table through two helpers that fill the same record, one for actions read by
 * name and one for actions that drive a button. Attack feeds the button whose release
 * NeedsController also reads, so F and the pad's West button start eating, drinking and sleeping
 * just as E does.
 */
#include "game/input/GameKeyBindings.h"

using engine::KeyAction;
using engine::KeyCode;
using engine::PadButton;

namespace {
// An action the game reads by name.
KeyAction Read(const char* name, const char* label, KeyCode key, KeyCode second = KeyCode::None) {
  return {name, label, {key, second}, nullptr, false, std::nullopt};
}
// An action that feeds the on-screen button of its name, from a key and a pad button.
KeyAction Press(const char* name, const char* label, KeyCode key, PadButton pad, bool toggles = false) {
  // The name goes in twice, as the action and as the button it feeds, so the two cannot differ.
  // Crouch alone passes true for toggles.
  return {name, label, {key, KeyCode::None}, name, toggles, pad};
}
}  // namespace

std::vector<KeyAction> GameKeyBindings() {
  return {
      Read("Forward", "walk forward", KeyCode::W, KeyCode::UpArrow),
      Read("Back", "walk back", KeyCode::S, KeyCode::DownArrow),
      Read("TurnLeft", "turn left", KeyCode::A, KeyCode::LeftArrow),
      Read("TurnRight", "turn right", KeyCode::D, KeyCode::RightArrow),
      Press("Jump", "jump", KeyCode::Space, PadButton::South),
      Press("Attack", "attack", KeyCode::F, PadButton::West),
      Press("Crouch", "crouch", KeyCode::C, PadButton::East, true),
      Read("Eat", "eat, drink, sleep", KeyCode::E),
      Press("Quest", "take or collect a quest", KeyCode::Return, PadButton::Back),
      Press("Camera", "lock or free the camera", KeyCode::V, PadButton::RightShoulder),
      Press("Emote", "next emote", KeyCode::Q, PadButton::North),
      Read("Emote1", "emote 1", KeyCode::R),
      Read("Emote2", "emote 2", KeyCode::T),
      Read("Emote3", "emote 3", KeyCode::Y),
      Read("Emote4", "emote 4", KeyCode::U),
      Read("Emote5", "emote 5", KeyCode::I),
      Read("Emote6", "emote 6", KeyCode::O),
  };
}
