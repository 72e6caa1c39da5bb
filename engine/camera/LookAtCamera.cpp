/*
 * Places the camera at followOffset, turned only about the up axis, so a target's tilt doesn't
 * swing it.
 */
#include "engine/camera/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace engine {

glm::vec3 LookAtCamera::DesiredPosition(float, bool) {
  if (!follow) return transform().position();
  const float heading = bindingMode == OrbitBinding::TargetHeading ? HeadingOf(*follow) : 0.0f;
  return follow->position() + Quat::AngleAxis(heading, Vec::Up) * followOffset;
}

}  // namespace engine
