/*
 * Adds raw joystick input to the orbit camera each frame and toggles its lock on the button's
 * release. Separately, a static needs event exchanges the priorities of the orbit and look-at
 * cameras while this component is enabled.
 */
#include "game/player/PlayerCamera.h"

#include <utility>

#include "engine/input/TouchInput.h"
#include "game/needs/NeedsController.h"
#include "game/player/Player.h"

using engine::TouchInput;

void PlayerCamera::DeclareDependencies(engine::DependencyList& d) { d(&PlayerCamera::player_); }

void PlayerCamera::Start() {
  camera = GetComponent<engine::FreeLookCamera>();
  engine::Transform* cat = &player_->transform();
  camera->follow = camera->lookAt = cat;
  cameraLookingAtObject->follow = cameraLookingAtObject->lookAt = cat;
  // Read before LockCamera zeroes it; in the other order unlocking would restore 0.
  xMaxSpeed = camera->xAxis.maxSpeed;
  LockCamera();
}

void PlayerCamera::OnEnable() {
  catInteract_ = NeedsController::onCatInteract.Connect(this, &PlayerCamera::SwitchCamerasOnAction);
}
// The event is static and outlives this camera, so the connection must end here.
void PlayerCamera::OnDisable() { catInteract_.Reset(); }

void PlayerCamera::Update() {
  // Raw values, not scaled by the frame time; they move the camera locked or not.
  const float x = TouchInput::GetAxis("HorizontalJoysitckCamera");
  const float y = TouchInput::GetAxis("VerticalJoysitckCamera");
  camera->xAxis.value += x;
  camera->yAxis.value += y;
  if (x != 0 || y != 0) camera->recenterToTargetHeading.CancelRecentering();
  if (TouchInput::GetButtonUp("Camera")) {
    if (isLocked)
      UnlockCamera();
    else
      LockCamera();
  }
}

void PlayerCamera::LockCamera() {
  camera->xAxis.maxSpeed = 0;
  camera->yAxis.maxSpeed = 0;
  isLocked = true;
  camera->recenterToTargetHeading.RecenterNow();
}

void PlayerCamera::UnlockCamera() {
  camera->xAxis.maxSpeed = xMaxSpeed;  // the height axis stays locked
  isLocked = false;
}

// A swap undoes itself: priorities 10 and 5 become 5 and 10, and the closing announcement of a
// pair restores them. An unpaired one would leave them exchanged.
void PlayerCamera::SwitchCamerasOnAction() { std::swap(camera->priority, cameraLookingAtObject->priority); }
