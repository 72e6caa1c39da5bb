/*
 * Turns a distance into the share of a surface that fog hides, by the chosen fog mode.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogAmount(float distance) const {
  if (!fog) return 0.0f;
  switch (fogMode) {
    case FogMode::Linear:
      // Equal or reversed distances would divide by zero or flip the ramp, so fog becomes a hard
      // step at the end distance.
      if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 1.0f : 0.0f;
      return std::clamp((distance - fogStartDistance) / (fogEndDistance - fogStartDistance), 0.0f, 1.0f);
    case FogMode::Exponential:
      return 1.0f - std::exp(-fogDensity * distance);
    case FogMode::ExponentialSquared:
      return 1.0f - std::exp(-(fogDensity * distance) * (fogDensity * distance));
  }
  return 0.0f;
}

}  // namespace engine
