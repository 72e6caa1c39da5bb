#pragma once
// The game's single random number source. Seed it with InitState to replay a
// run; without a seed it starts from kDefaultSeed, so runs are reproducible.
// Main thread only.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 0x7c47ca75u;

  static void InitState(std::uint32_t seed);

  // Integer in [a, b); a when b <= a. Unbiased for every span.
  static int Range(int a, int b);
  // Float between a and b, both ends included (either order).
  static float Range(float a, float b);
  // Float in [0, 1], both ends included: one of 2^24 evenly spaced values,
  // 0 and 1 among them.
  static float value();

  static Vector3 insideUnitSphere();  // uniform in the ball
  static Vector3 onUnitSphere();      // uniform on the sphere surface
  static Vector2 insideUnitCircle();  // uniform in the disc
};

}  // namespace engine
