/*
 * Computes each curve in closed form from clamped progress, keeping no state between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

#include "engine/math/Mathf.h"

namespace engine {

float Easing::Evaluate(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * pi / 2.0f);
    case Ease::InOutSine:
      return (1.0f - std::cos(t * pi)) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      // The halves mirror each other and meet at 0.5: t = 0.25 gives 0.125, t = 0.75 gives 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InOutCubic:
      // The factor 4 makes both halves reach 0.5 at t = 0.5.
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
  }
  // A value outside the enumerators moves linearly.
  return t;
}

}  // namespace engine
