#include "engine/math/Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// xoshiro128**: 128 bits of state, period 2^128 - 1, passes the usual
// statistical batteries and costs a handful of instructions per draw.
class Xoshiro128 {
 public:
  constexpr explicit Xoshiro128(std::uint32_t seed) {
    // Spread the 32-bit seed over the whole state with splitmix64. Two of its
    // consecutive outputs always differ, so the state is never all zero.
    std::uint64_t mix = seed;
    for (std::size_t i = 0; i < state_.size(); i += 2) {
      const std::uint64_t word = SplitMix64(mix);
      state_[i] = static_cast<std::uint32_t>(word);
      state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
  }

  constexpr std::uint32_t Next() {
    const std::uint32_t result = std::rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 11);
    return result;
  }

 private:
  static constexpr std::uint64_t SplitMix64(std::uint64_t& counter) {
    std::uint64_t z = (counter += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  std::array<std::uint32_t, 4> state_{};
};

constinit Xoshiro128 g_generator{Random::kDefaultSeed};

// Lemire's multiply-and-reject: maps a 32-bit draw onto [0, span) without modulo bias.
std::uint32_t Below(std::uint32_t span) {
  std::uint64_t product = std::uint64_t{g_generator.Next()} * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = std::uint64_t{g_generator.Next()} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

void Random::InitState(std::uint32_t seed) { g_generator = Xoshiro128(seed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint32_t>(std::int64_t{b} - a);
  return static_cast<int>(std::int64_t{a} + Below(span));
}

float Random::value() {
  constexpr std::uint32_t kSteps = (1u << 24) - 1u;  // 24 bits: exact in a float's mantissa
  return static_cast<float>(g_generator.Next() >> 8) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) {
  const float t = value();
  // Written as a blend so t == 0 gives exactly a and t == 1 exactly b; the
  // clamp guards against rounding a hair outside.
  return std::clamp(a * (1.0f - t) + b * t, std::min(a, b), std::max(a, b));
}

// The coordinates are drawn one statement each, last one first: the order of a call's
// arguments is up to the compiler, and a seeded run must see the same points whatever
// built it (last first is the order the game's GCC builds have always drawn in).
Vector3 Random::insideUnitSphere() {
  // Rejection from the cube keeps the density uniform; about half of draws are kept.
  while (true) {
    const float z = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float x = Range(-1.0f, 1.0f);
    const Vector3 p(x, y, z);
    if (Vec::SqrMagnitude(p) <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  while (true) {
    const Vector3 p = insideUnitSphere();
    const float sqrLength = Vec::SqrMagnitude(p);
    if (sqrLength > 1e-4f) return p / std::sqrt(sqrLength);  // too short points have a noisy direction
  }
}

Vector2 Random::insideUnitCircle() {
  while (true) {
    const float y = Range(-1.0f, 1.0f);
    const float x = Range(-1.0f, 1.0f);
    const Vector2 p(x, y);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace engine
