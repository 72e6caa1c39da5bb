#include "engine/math/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <string>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& counter) {
  std::uint64_t z = (counter += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// FNV-1a: a system's name as 32 bits, the same on every machine and build.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// The run's seed in the low half, so the unnamed stream is seeded with it unchanged.
std::uint64_t StreamSeed(std::uint32_t runSeed, std::string_view system) {
  return std::uint64_t{NameHash(system)} << 32 | runSeed;
}

struct Streams {
  std::uint32_t runSeed = Random::kDefaultSeed;
  RandomStream unnamed{Random::kDefaultSeed};
  std::map<std::string, RandomStream, std::less<>> named;  // nodes stay put: references handed out stay valid
};

Streams& TheStreams() {
  static Streams streams;
  return streams;
}

}  // namespace

// xoshiro128**: 128 bits of state, period 2^128 - 1, passes the usual statistical
// batteries and costs a handful of instructions per draw. The seed is spread over the
// whole state with splitmix64, two of whose consecutive outputs always differ, so the
// state is never all zero.
RandomStream::RandomStream(std::uint64_t seed) {
  std::uint64_t mix = seed;
  for (std::size_t i = 0; i < state_.size(); i += 2) {
    const std::uint64_t word = SplitMix64(mix);
    state_[i] = static_cast<std::uint32_t>(word);
    state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
  }
}

std::uint32_t RandomStream::Next() {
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

// Lemire's multiply-and-reject: maps a 32-bit draw onto [0, span) without modulo bias.
std::uint32_t RandomStream::Below(std::uint32_t span) {
  std::uint64_t product = std::uint64_t{Next()} * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = std::uint64_t{Next()} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int RandomStream::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint32_t>(std::int64_t{b} - a);
  return static_cast<int>(std::int64_t{a} + Below(span));
}

float RandomStream::value() {
  constexpr std::uint32_t kSteps = (1u << 24) - 1u;  // 24 bits: exact in a float's mantissa
  return static_cast<float>(Next() >> 8) / static_cast<float>(kSteps);
}

float RandomStream::Range(float a, float b) {
  const float t = value();
  // Written as a blend so t == 0 gives exactly a and t == 1 exactly b; the
  // clamp guards against rounding a hair outside.
  return std::clamp(a * (1.0f - t) + b * t, std::min(a, b), std::max(a, b));
}

// The coordinates are drawn one statement each, last one first: the order of a call's
// arguments is up to the compiler, and a seeded run must see the same points whatever
// built it (last first is the order the game's GCC builds have always drawn in).
Vector3 RandomStream::insideUnitSphere() {
  // Rejection from the cube keeps the density uniform; about half of draws are kept.
  while (true) {
    const float z = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float x = Range(-1.0f, 1.0f);
    const Vector3 p(x, y, z);
    if (Vec::SqrMagnitude(p) <= 1.0f) return p;
  }
}

Vector3 RandomStream::onUnitSphere() {
  while (true) {
    const Vector3 p = insideUnitSphere();
    const float sqrLength = Vec::SqrMagnitude(p);
    if (sqrLength > 1e-4f) return p / std::sqrt(sqrLength);  // too short points have a noisy direction
  }
}

Vector2 RandomStream::insideUnitCircle() {
  while (true) {
    const float y = Range(-1.0f, 1.0f);
    const float x = Range(-1.0f, 1.0f);
    const Vector2 p(x, y);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

void Random::InitState(std::uint32_t seed) {
  Streams& streams = TheStreams();
  streams.runSeed = seed;
  streams.unnamed = RandomStream(seed);
  for (auto& [system, stream] : streams.named) stream = RandomStream(StreamSeed(seed, system));
}

RandomStream& Random::Stream(std::string_view system) {
  Streams& streams = TheStreams();
  auto found = streams.named.find(system);
  if (found == streams.named.end())
    found = streams.named.emplace(std::string(system), RandomStream(StreamSeed(streams.runSeed, system))).first;
  return found->second;
}

int Random::Range(int a, int b) { return TheStreams().unnamed.Range(a, b); }
float Random::Range(float a, float b) { return TheStreams().unnamed.Range(a, b); }
float Random::value() { return TheStreams().unnamed.value(); }
Vector3 Random::insideUnitSphere() { return TheStreams().unnamed.insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return TheStreams().unnamed.onUnitSphere(); }
Vector2 Random::insideUnitCircle() { return TheStreams().unnamed.insideUnitCircle(); }

}  // namespace engine
