#pragma once
// The game's random numbers. Each system draws from a stream of its own, named for it
// (Random::Stream("traffic")) and seeded from the run's seed and that name, so a system
// that draws more or fewer numbers never changes what another draws: a car taking a
// different turn does not move a mouse. InitState sets the run's seed and starts every
// stream afresh; without it the seed is kDefaultSeed, so runs are reproducible.
// The static draws use the unnamed stream, seeded with the run's seed itself (tools and
// tests that want one plain sequence). Main thread only.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed);

  // Integer in [a, b); a when b <= a. Unbiased for every span.
  int Range(int a, int b);
  // Float between a and b, both ends included (either order).
  float Range(float a, float b);
  // Float in [0, 1], both ends included: one of 2^24 evenly spaced values,
  // 0 and 1 among them.
  float value();

  Vector3 insideUnitSphere();  // uniform in the ball
  Vector3 onUnitSphere();      // uniform on the sphere surface
  Vector2 insideUnitCircle();  // uniform in the disc

 private:
  std::uint32_t Next();
  std::uint32_t Below(std::uint32_t span);

  std::array<std::uint32_t, 4> state_{};
};

class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 0x7c47ca75u;

  static void InitState(std::uint32_t seed);
  // The named system's own stream, for the life of the process (InitState restarts it).
  static RandomStream& Stream(std::string_view system);

  // Draws from the unnamed stream; see RandomStream.
  static int Range(int a, int b);
  static float Range(float a, float b);
  static float value();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Vector2 insideUnitCircle();
};

}  // namespace engine
