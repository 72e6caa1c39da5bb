/*
 * Turns axis input into a point on an orbit round the target. Each update moves the axes, eases
 * the base heading, lets recentring adjust xAxis, and only then reads the values to place the
 * camera. Recentring needs to know whether this frame's input moved xAxis, so it follows that
 * step.
 */
#include "engine/camera/FreeLookCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace engine {

FreeLookCamera::FreeLookCamera() {
  xAxis.inputAxisName = "Mouse X";
  yAxis = {0.5f, 2.0f, 0.0f, 1.0f, false, "Mouse Y", true};
}

void FreeLookCamera::OnEnable() {
  VirtualCamera::OnEnable();
  baseHeading_ = TargetBase();  // no easing in from wherever it was last
}

float FreeLookCamera::TargetBase() const {
  return bindingMode == OrbitBinding::TargetHeading && follow ? HeadingOf(*follow) : 0.0f;
}

glm::vec2 FreeLookCamera::OrbitAt(float y) const {
  // At y = 0.75 the default orbits give halfway between middle and top: height 3.5, radius 2.375.
  const float t = Mathf::Clamp01(y);
  return t < 0.5f ? bottomRig + (middleRig - bottomRig) * (t * 2.0f)
                  : middleRig + (topRig - middleRig) * (t * 2.0f - 1.0f);
}

glm::vec3 FreeLookCamera::DesiredPosition(float dt, bool live) {
  const bool movedX =
      xAxis.Step(live && !xAxis.inputAxisName.empty() ? TouchInput::GetAxis(xAxis.inputAxisName) : 0, dt);
  yAxis.Step(live && !yAxis.inputAxisName.empty() ? TouchInput::GetAxis(yAxis.inputAxisName) : 0, dt);

  // The share of the heading gap left after dt, independent of frame rate: 0.3 s at a damping of
  // 0.3 leaves about 37 %. Zero damping closes it at once and avoids the division.
  const float kept = headingDamping > 0 ? std::exp(-dt / headingDamping) : 0.0f;
  baseHeading_ += Mathf::DeltaAngle(baseHeading_, TargetBase()) * (1.0f - kept);
  // Behind the target: bound to its heading that is 0; in world axes, its heading itself.
  const float behind = bindingMode == OrbitBinding::World && follow ? HeadingOf(*follow) : 0.0f;
  recenterToTargetHeading.Step(xAxis, behind, dt, movedX);

  const glm::vec3 centre = follow ? follow->position() : transform().position();
  const glm::vec2 orbit = OrbitAt(yAxis.value);
  const glm::vec3 back = Quat::AngleAxis(heading(), Vec::Up) * glm::vec3(0.0f, 0.0f, -orbit.y);
  return centre + glm::vec3(0.0f, orbit.x, 0.0f) + back;
}

}  // namespace engine
