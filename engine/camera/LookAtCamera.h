#pragma once
// A camera at a fixed offset from its follow target (in the target's heading frame, or
// in world axes), aiming at its look-at target. Without a follow target it stays where
// its object is and only turns to aim.
#include "engine/camera/CameraFields.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

class LookAtCamera final : public VirtualCamera {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareVirtualCameraFields(f);
    f.InRange("followOffset", &LookAtCamera::followOffset, -100.0f, 100.0f)("bindingMode", &LookAtCamera::bindingMode);
  }

  glm::vec3 followOffset{0.0f, 1.5f, -2.5f};
  OrbitBinding bindingMode = OrbitBinding::TargetHeading;

 protected:
  glm::vec3 DesiredPosition(float dt, bool live) override;
};

}  // namespace engine
