#pragma once
// A camera orbiting its follow target. The horizontal axis (xAxis, degrees) turns it
// round the target; the vertical axis (yAxis, 0..1) moves it from the bottom orbit
// (0) through the middle one (0.5) to the top one (1), each a height above the target and
// a radius. The horizontal axis can recentre to the target's heading, i.e. behind it.
//
// Input: xAxis and yAxis read the virtual axes named in their inputAxisName (by default
// the pointer-drag axes the window feeds) while the camera is live; code may add to their
// values directly at any time.
#include <glm/vec2.hpp>

#include "engine/camera/CameraFields.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

class FreeLookCamera final : public VirtualCamera {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareVirtualCameraFields(f);
    f("xAxis", &FreeLookCamera::xAxis)("yAxis", &FreeLookCamera::yAxis)(
        "recenterToTargetHeading", &FreeLookCamera::recenterToTargetHeading)("bindingMode",
                                                                             &FreeLookCamera::bindingMode);
    // Rigs are (height, radius) in metres.
    f.InRange("topRig", &FreeLookCamera::topRig, -100.0f, 100.0f)
        .InRange("middleRig", &FreeLookCamera::middleRig, -100.0f, 100.0f);
    f.InRange("bottomRig", &FreeLookCamera::bottomRig, -100.0f, 100.0f)
        .InRange("headingDamping", &FreeLookCamera::headingDamping, 0.0f, 60.0f);
  }

  FreeLookCamera();

  OrbitAxis xAxis;
  OrbitAxis yAxis;
  AxisRecentering recenterToTargetHeading;
  OrbitBinding bindingMode = OrbitBinding::TargetHeading;
  float headingDamping = 0.3f;  // seconds for the orbit to catch up with the target's turns
  // (height above the target, radius) of the three orbits.
  glm::vec2 topRig{4.5f, 1.75f};
  glm::vec2 middleRig{2.5f, 3.0f};
  glm::vec2 bottomRig{0.4f, 1.3f};

  // Height and radius at a yAxis value, between the orbits.
  glm::vec2 OrbitAt(float y) const;
  // The heading (degrees) the camera looks along at the current axis value.
  float heading() const { return baseHeading_ + xAxis.value; }

  void OnEnable() override;

 protected:
  glm::vec3 DesiredPosition(float dt, bool live) override;

 private:
  float TargetBase() const;
  float baseHeading_ = 0;  // what xAxis counts from, eased towards the target's heading
};

}  // namespace engine
