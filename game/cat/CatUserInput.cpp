/*
 * Merges keys and on-screen controls into one set of inputs per frame for the cat's controller.
 * IsSteering polls the devices afresh and is static, so it answers even while the component is
 * switched off.
 */
#include "game/cat/CatUserInput.h"

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"

using engine::Input;
using engine::TouchInput;

namespace {
// -1, 0 or 1 from the player's keys (opposite keys cancel out).
float KeyPair(const char* negative, const char* positive) {
  return static_cast<float>(Input::GetAction(positive)) - static_cast<float>(Input::GetAction(negative));
}
float KeyboardTurn() { return KeyPair("TurnLeft", "TurnRight"); }
float KeyboardForward() { return KeyPair("Back", "Forward"); }
}  // namespace

void CatUserInput::Start() {
  controller = GetComponent<CatController>();
  emotes = GetComponent<CatEmotes>();
}

void CatUserInput::Update() {
  if (TouchInput::GetButtonUp("Emote")) emotes->PlayAnimationsSequentially();
  // Two devices at once steer no harder than one: the cat never walks faster than its speed.
  const float x = engine::Mathf::Clamp(KeyboardTurn() + TouchInput::GetAxis("HorizontalJoysitck"), -1.0f, 1.0f);
  // Forward with the stick at 0.5 sums to 1.5 and is cut to 1; Back with the same stick gives
  // -0.5.
  const float y = engine::Mathf::Clamp(TouchInput::GetAxis("VerticalJoystick") + KeyboardForward(), -1.0f, 1.0f);
  // Crouch lasts as long as its button is held, while jump and attack are sent on release.
  controller->ApplyInput(x, y, TouchInput::GetButton("Crouch"), TouchInput::GetButtonUp("Jump"),
                         TouchInput::GetButtonUp("Attack"));
}

bool CatUserInput::IsSteering() {
  // Opposite keys held together cancel to 0 and do not count as steering.
  if (KeyboardTurn() != 0 || KeyboardForward() != 0) return true;
  for (const char* axis : {"Horizontal", "Vertical"})
    if (TouchInput::GetAxis(axis) != 0) return true;
  return TouchInput::GetAxis("HorizontalJoysitck") != 0 || TouchInput::GetAxis("VerticalJoystick") != 0;
}
