#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorVector.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace engine {
namespace {
constexpr float kStandardGravity = -9.81f;

// Keys spread evenly over 0..1, blended linearly; `none` without keys.
template <class T>
T OverLifetime(const std::vector<T>& keys, float t, T none) {
  if (keys.empty()) return none;
  if (keys.size() == 1) return keys[0];
  const float at = Mathf::Clamp01(t) * static_cast<float>(keys.size() - 1);
  const auto below = std::min(static_cast<std::size_t>(at), keys.size() - 2);
  const float within = at - static_cast<float>(below);
  return keys[below] + (keys[below + 1] - keys[below]) * within;
}

}  // namespace

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  StartCycle();
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::StartCycle() {
  cycleTime_ = 0;
  emissionDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const glm::vec3 gravity{0.0f, kStandardGravity * gravityModifier, 0.0f};
  for (Particle& p : particles_) Age(p, dt, gravity);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  // The part of this frame inside the current cycle emits by rate; a cycle that ends
  // within the frame either stops the system or starts the next one with its burst.
  double remaining = dt;
  while (playing_ && remaining > 0) {
    const double cycleLeft = std::max(static_cast<double>(duration) - cycleTime_, 0.0);
    const bool endsCycle = remaining >= cycleLeft;
    const double span = endsCycle ? cycleLeft : remaining;
    emissionDebt_ += std::max(emissionRate, 0.0f) * span;
    const double whole = std::floor(emissionDebt_);
    emissionDebt_ -= whole;
    Emit(static_cast<int>(std::min(whole, static_cast<double>(kParticleLimit))));
    remaining -= span;
    if (!endsCycle) {
      cycleTime_ += span;
      break;
    }
    if (!looping) {
      playing_ = false;
    } else if (duration <= 0) {
      break;  // a zero-length loop would never let the frame end
    } else {
      StartCycle();
    }
  }
}

void ParticleSystem::Age(Particle& p, float dt, const glm::vec3& gravity) const {
  p.age += dt;
  p.velocity += gravity * dt;
  p.position += p.velocity * dt;
  const float t = p.normalizedAge();
  p.size = p.startSize * OverLifetime(sizeOverLifetime, t, 1.0f);
  p.color = p.startColor * ToColor(OverLifetime(colorOverLifetime, t, glm::vec4(1.0f)));
}

glm::vec3 ParticleSystem::EmitDirection() const {
  // Uniform over the spherical cap of the cone around the local up axis.
  const float angle = Mathf::Clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  const float cosTheta = 1.0f - Random::Stream("particles").value() * (1.0f - std::cos(angle));
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = Random::Stream("particles").Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const glm::vec3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
  return transform().TransformDirection(local);
}

void ParticleSystem::Emit(int count) {
  const int limit = std::clamp(maxParticles, 0, kParticleLimit);
  count = std::min(count, limit - particleCount());
  if (count <= 0) return;
  const glm::vec3 origin = transform().position();
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = EmitDirection() * startSpeed;
    p.lifetime = startLifetime;
    p.startSize = startSize;
    p.startColor = ToColor(startColor);
    Age(p, 0, glm::vec3(0.0f));  // sets its colour and size at birth
    particles_.push_back(p);
  }
}

}  // namespace engine
