#include "Scripts/Cat/CatUserInput.h"

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchInput;

void CatUserInput::Start() {
  controller = GetComponent<CatController>();
  emotes = GetComponent<CatEmotes>();
}

void CatUserInput::Update() {
  if (TouchInput::GetButtonUp("Emote")) emotes->PlayAnimationsSequentally();
  const float x = Input::GetAxis("Horizontal") + TouchInput::GetAxis("HorizontalJoysitck");
  float forward = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f;
  if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) forward -= 1;
  // Not clamped: keyboard and stick together give up to 2.
  const float y = TouchInput::GetAxis("VerticalJoystick") + forward;
  controller->ApplyInput(x, y, TouchInput::GetButton("Crouch"), TouchInput::GetButtonUp("Jump"),
                         TouchInput::GetButtonUp("Attack"));
}
