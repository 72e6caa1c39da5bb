#pragma once
// The two axes a free-look camera is steered by, and the recentring of the horizontal one.
//
// An axis has a value and a maximum input speed: each frame the input read under
// inputAxisName (a virtual axis of the touch facility, fed by mouse drags and the like)
// moves the value by input * maxSpeed * dt. Code may also change the value directly.
// The value is then kept in [minValue, maxValue], wrapping round if `wrap` is set.
#include <string>

namespace engine {

struct OrbitAxis {
  float value = 0;
  float maxSpeed = 300;  // value units per second at full input; 0 locks out the input
  float minValue = -180;
  float maxValue = 180;
  bool wrap = true;
  std::string inputAxisName;
  bool invertInput = false;

  // Applies one frame of input and keeps the value in range. True if the input moved it.
  bool Step(float input, float dt);
  // Brings the value back into range (wrapping or clamping).
  void Normalise();
  // The signed difference from the value to goal, the short way round on a wrapping axis.
  float DistanceTo(float goal) const;
};

// Brings an axis back to a goal (the horizontal axis: behind the target). It starts by
// itself after waitTime seconds without input when enabled, or at once on RecenterNow;
// it then closes most of the distance within recenteringTime seconds. Input stops it.
class AxisRecentering {
 public:
  bool enabled = false;
  float waitTime = 1;
  float recenteringTime = 0.5f;  // 0: jump to the goal

  // Starts recentring now, without waiting and even when not enabled.
  void RecenterNow() { active_ = true; }
  // Stops recentring; an enabled one waits its full waitTime again.
  void CancelRecentering() {
    active_ = false;
    idle_ = 0;
  }
  bool isRecentering() const { return active_; }

  void Step(OrbitAxis& axis, float goal, float dt, bool hadInput);

 private:
  bool active_ = false;
  float idle_ = 0;  // seconds since the last input
};

}  // namespace engine
