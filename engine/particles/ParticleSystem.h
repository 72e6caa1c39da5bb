#pragma once
// A simple emitter simulated on game time in Update, with or without a window; the
// renderer draws particles() later. Particles live in world space and leave from the
// object's position along its up axis, spread within coneAngle degrees (180 = every way).
//
// A cycle lasts `duration` seconds: burstCount particles at its start, then
// emissionRate per second. isPlaying is true from Play until the cycle ends (never, when
// looping: a new cycle starts at once). Stop ends emission and lets the live particles
// finish; Clear removes them. Play while playing does nothing. playOnAwake plays it
// whenever it is enabled; disabling it stops and clears it. At most maxParticles
// (capped at kParticleLimit) live at once; emission beyond that is dropped.
//
// Over its life a particle's colour is startColor times colorOverLifetime and its size
// startSize times sizeOverLifetime: keys spread evenly from birth to death, blended
// linearly between; an empty list leaves the start value.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0;
  float lifetime = 1;
  float size = 1;              // now
  Color color = Color::white;  // now
  float startSize = 1;
  Color startColor = Color::white;

  float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem final : public Component {
 public:
  static constexpr int kParticleLimit = 10000;

  template <class F>
  static void DeclareFields(F& f) {
    f("duration", &ParticleSystem::duration)("looping", &ParticleSystem::looping)(
        "playOnAwake", &ParticleSystem::playOnAwake)("emissionRate", &ParticleSystem::emissionRate)(
        "burstCount", &ParticleSystem::burstCount)("startLifetime", &ParticleSystem::startLifetime)(
        "startSpeed", &ParticleSystem::startSpeed)("startSize", &ParticleSystem::startSize)(
        "startColor", &ParticleSystem::startColor)("gravityModifier", &ParticleSystem::gravityModifier)(
        "coneAngle", &ParticleSystem::coneAngle)("maxParticles", &ParticleSystem::maxParticles)(
        "colorOverLifetime", &ParticleSystem::colorOverLifetime)("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
  }

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float emissionRate = 10;  // per second
  int burstCount = 0;       // at the start of each cycle
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  glm::vec4 startColor{1.0f};  // RGBA
  float gravityModifier = 0;   // times the standard gravity
  float coneAngle = 25;        // degrees from the up axis
  int maxParticles = 1000;
  std::vector<glm::vec4> colorOverLifetime;  // RGBA factors
  std::vector<float> sizeOverLifetime;       // factors

  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void StartCycle();
  void Emit(int count);
  glm::vec3 EmitDirection() const;
  void Age(Particle& p, float dt, const glm::vec3& gravity) const;
  void Simulate(float dt);

  bool playing_ = false;
  double cycleTime_ = 0;
  double emissionDebt_ = 0;  // fractional particles owed by the rate
  std::vector<Particle> particles_;
};

}  // namespace engine
