/*
 * Answers keyboard questions from the InputSystem of whichever world is current, looked up anew on
 * each call, so no state is kept here between worlds. Key and axis queries read the KeyboardState
 * directly, while action queries go through AskAction, which finds the action's index and lets the
 * bindings judge it against the same keyboard. Key changes are handed on to a queue and do not
 * show in the state at once.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

KeyboardState* CurrentKeyboard() {
  World* world = World::Current();
  // Get makes the InputSystem on first use, so even a plain query can create it.
  return world ? &world->Get<InputSystem>().keyboard() : nullptr;
}

bool Held(const KeyboardState& keys, KeyCode a, KeyCode b) { return keys.Held(a) || keys.Held(b); }

// Asks the current world's bindings; without a world nothing is held.
template <class Ask>
bool AskAction(std::string_view action, Ask ask) {
  World* world = World::Current();
  // Returns before the name is looked up, so an unknown action throws only while a world is
  // current.
  if (!world) return false;
  InputSystem& input = world->Get<InputSystem>();
  const auto index = input.keyBindings().Find(action);
  if (!index) throw std::invalid_argument("no input action '" + std::string(action) + "'");
  // ask points to a member function of KeyBindings (Held, WentDown or WentUp), which lets the
  // three queries share this lookup.
  return (input.keyBindings().*ask)(*index, input.keyboard());
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  const KeyboardState* keys = CurrentKeyboard();
  return keys && keys->Held(key);
}

bool Input::GetKeyDown(KeyCode key) {
  const KeyboardState* keys = CurrentKeyboard();
  return keys && keys->WentDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  const KeyboardState* keys = CurrentKeyboard();
  return keys && keys->WentUp(key);
}

bool Input::GetAction(std::string_view action) { return AskAction(action, &KeyBindings::Held); }
bool Input::GetActionDown(std::string_view action) { return AskAction(action, &KeyBindings::WentDown); }
bool Input::GetActionUp(std::string_view action) { return AskAction(action, &KeyBindings::WentUp); }

float Input::GetAxisRaw(std::string_view name) {
  const bool horizontal = name == "Horizontal";
  // Checked before the keyboard, so a wrong axis name throws even without a world.
  if (!horizontal && name != "Vertical") throw std::invalid_argument("no input axis '" + std::string(name) + "'");
  const KeyboardState* keys = CurrentKeyboard();
  if (!keys) return 0;
  const bool negative =
      horizontal ? Held(*keys, KeyCode::LeftArrow, KeyCode::A) : Held(*keys, KeyCode::DownArrow, KeyCode::S);
  const bool positive =
      horizontal ? Held(*keys, KeyCode::RightArrow, KeyCode::D) : Held(*keys, KeyCode::UpArrow, KeyCode::W);
  // Each side counts as 1 or 0: A alone gives 0 - 1 = -1, and A with D gives 1 - 1 = 0.
  return static_cast<float>(positive) - static_cast<float>(negative);
}

float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

void Input::SetKeyState(KeyCode key, bool down) {
  if (KeyboardState* keys = CurrentKeyboard()) keys->Queue(key, down);
}

}  // namespace engine
