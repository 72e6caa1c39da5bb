#pragma once
// Keeps its object a little way in front of the main camera, so that world-space effects
// belonging to the HUD (the reward fireworks) are seen wherever the player is.
#include "engine/core/Component.h"

class StayInFrontOfCamera : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("distance", &StayInFrontOfCamera::distance)("height", &StayInFrontOfCamera::height);
  }

  float distance = 3;  // along the camera's view
  float height = 0;    // along the camera's up

  void LateUpdate() override;
};
