/*
 * Places the object at an offset from the main camera and copies its rotation, in LateUpdate so
 * that camera moves made in Update are already in.
 */
#include "game/hud/StayInFrontOfCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void StayInFrontOfCamera::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Transform& view = camera->transform();
  transform().SetPositionAndRotation(view.position() + view.forward() * distance + view.up() * height, view.rotation());
}
