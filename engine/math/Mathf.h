#pragma once
// Scalar helpers used by gameplay code. Angles are in degrees.
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

struct Mathf {
  // The smallest positive float; use it as "anything above zero".
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
  static constexpr float Rad2Deg = 180.0f / std::numbers::pi_v<float>;

  static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // Wraps t into [0, length]; negative t wraps from the top.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

  // Bounces t between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }

  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), independent of the FPU rounding mode.
  static int RoundToInt(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction < 0.5f) return static_cast<int>(below);
    if (fraction > 0.5f) return static_cast<int>(below) + 1;
    const int low = static_cast<int>(below);
    return (low % 2 == 0) ? low : low + 1;
  }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

  // Where value lies between a and b, as 0..1; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }

  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }

  // Shortest signed difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }

  // Like MoveTowards, but goes round the shorter way.
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }

  // Like Lerp, but goes round the shorter way.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

  // Eases in and out between from and to (t clamped).
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
  }

  // Equal up to float noise, relative to the larger magnitude.
  static bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
  }
};

}  // namespace engine
