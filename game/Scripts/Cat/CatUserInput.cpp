/*
 * Update turns device state into one ApplyInput call per frame, while IsSteering reads the devices
 * on its own and so still answers when the component is switched off.
 */
#include "Scripts/Cat/CatUserInput.h"

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchInput;

// Update uses both pointers unchecked, so the object needs a CatController and a CatEmotes.
void CatUserInput::Start() {
  controller = GetComponent<CatController>();
  emotes = GetComponent<CatEmotes>();
}

void CatUserInput::Update() {
  if (TouchInput::GetButtonUp("Emote")) emotes->PlayAnimationsSequentally();
  // Forward and back cancel out: W with S gives 0. W with the stick at 0.5 sums to 1.5, which the
  // clamp below cuts to 1.
  float forward = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f;
  if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) forward -= 1;
  // Two devices at once steer no harder than one: the cat never walks faster than its speed.
  const float x = engine::Mathf::Clamp(Input::GetAxis("Horizontal") + TouchInput::GetAxis("HorizontalJoysitck"), -1.0f, 1.0f);
  const float y = engine::Mathf::Clamp(TouchInput::GetAxis("VerticalJoystick") + forward, -1.0f, 1.0f);
  controller->ApplyInput(x, y, TouchInput::GetButton("Crouch"), TouchInput::GetButtonUp("Jump"),
                         TouchInput::GetButtonUp("Attack"));
}

// NeedsController polls this to cancel a walk; it can't look at the controller's inputs, since the
// walk writes those itself.
bool CatUserInput::IsSteering() {
  for (const char* axis : {"Horizontal", "Vertical"})
    if (Input::GetAxis(axis) != 0 || TouchInput::GetAxis(axis) != 0) return true;
  return TouchInput::GetAxis("HorizontalJoysitck") != 0 || TouchInput::GetAxis("VerticalJoystick") != 0;
}
