#include "engine/camera/OrbitAxis.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
// Closer than this to its goal, a recentring axis snaps onto it and is done.
constexpr float kArrived = 0.01f;
// The fraction of the distance left after recenteringTime: about 2 %.
constexpr float kTimeConstants = 4.0f;
}  // namespace

bool OrbitAxis::Step(float input, float dt) {
  const float signedInput = invertInput ? -input : input;
  const bool moved = signedInput != 0 && maxSpeed != 0;
  if (moved) value += signedInput * maxSpeed * dt;
  Normalise();
  return moved;
}

void OrbitAxis::Normalise() {
  if (!std::isfinite(value)) value = wrap ? minValue : std::clamp(0.0f, minValue, maxValue);
  const float span = maxValue - minValue;
  if (wrap && span > 0) {
    if (value < minValue || value > maxValue) value = minValue + Mathf::Repeat(value - minValue, span);
  } else {
    value = std::clamp(value, minValue, maxValue);
  }
}

float OrbitAxis::DistanceTo(float goal) const {
  const float span = maxValue - minValue;
  if (!wrap || span <= 0) return goal - value;
  float d = Mathf::Repeat(goal - value, span);
  if (d > span * 0.5f) d -= span;
  return d;
}

void AxisRecentering::Step(OrbitAxis& axis, float goal, float dt, bool hadInput) {
  if (hadInput) {
    CancelRecentering();
    return;
  }
  idle_ += dt;
  if (enabled && idle_ >= waitTime) active_ = true;
  if (!active_) return;
  const float distance = axis.DistanceTo(goal);
  const float kept = recenteringTime > 0 ? std::exp(-kTimeConstants * dt / recenteringTime) : 0.0f;
  const float step = distance * (1.0f - kept);
  if (std::fabs(distance - step) < kArrived) {
    axis.value = goal;
    // A one-off recentring is done; an enabled one keeps holding the goal.
    if (!enabled) active_ = false;
  } else {
    axis.value += step;
  }
  axis.Normalise();
}

}  // namespace engine
