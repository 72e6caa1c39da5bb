/*
 * Runs particle emitters in a small world with fixed time steps and checks how many particles
 * live, where they fly and how they look as they age. Each test takes an emitter that is already
 * playing but emits nothing, stops it, sets its fields and plays it again, so that the burst
 * leaves with the new settings. Times and counts are worked out by hand from the step length.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

// A power of two, so that times such as 0.984375 (63 steps) are exact and no rounding builds up.
constexpr float kDt = 1.0f / 64;

class Particles : public testing::Test {
 protected:
  // The object is inactive while the fields are set, so playing on awake already sees them. The
  // long lifetime keeps particles from dying in tests that only count them.
  ParticleSystem* Emitter(float duration, bool looping) {
    GameObject* object = world.CreateObject("Sparks");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->duration = duration;
    system->looping = looping;
    system->emissionRate = 0;
    system->startLifetime = 100;
    object->SetActive(true);  // plays on awake
    world.Step(0);            // its Start
    return system;
  }
  void StepFor(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Step(kDt);
  }
  World world;
};

TEST_F(Particles, PlaysForItsDurationThenStopsAndTheParticlesLiveOn) {
  ParticleSystem* system = Emitter(1.0f, false);
  system->Stop();
  system->emissionRate = 20;
  system->burstCount = 5;
  system->startLifetime = 2;
  system->Play();
  EXPECT_EQ(system->particleCount(), 5) << "the burst leaves at once";
  // 63 steps end just before the one-second cycle does; the two below carry it to 1.015625 s.
  StepFor(0.984375f);
  EXPECT_TRUE(system->isPlaying());
  StepFor(0.03125f);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 5 + 20);
  // Now at 2.953125 s: the burst is gone, but particles emitted near 1 s live until about 3 s.
  // Four more steps pass that.
  StepFor(1.9375f);
  EXPECT_GT(system->particleCount(), 0) << "the last ones left at the end of the cycle";
  StepFor(0.0625f);
  EXPECT_EQ(system->particleCount(), 0) << "each lived its two seconds";
}

TEST_F(Particles, LoopingStartsEachCycleWithItsBurst) {
  ParticleSystem* system = Emitter(1.0f, true);
  system->Stop();
  system->burstCount = 3;
  system->Play();
  StepFor(3.5f);
  EXPECT_TRUE(system->isPlaying());
  // Cycles begin at 0, 1, 2 and 3 s, each with a burst of 3.
  EXPECT_EQ(system->particleCount(), 3 * 4);
  system->Stop();
  // Long enough to pass the cycle starts at 4 and 5 s, where a system still emitting would add
  // bursts.
  StepFor(2.0f);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 12) << "stopping ends emission, not the particles";
  system->Clear();
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, CountStaysWithinTheLimit) {
  struct Case {
    int maxParticles;
    int expected;
  };
  for (const Case c : {Case{50, 50}, Case{0, 0}, Case{1 << 30, ParticleSystem::kParticleLimit}}) {
    ParticleSystem* system = Emitter(10.0f, true);
    system->maxParticles = c.maxParticles;
    system->emissionRate = 1e7f;
    system->burstCount = 1 << 30;
    system->Stop();
    system->Play();
    StepFor(0.25f);
    EXPECT_EQ(system->particleCount(), c.expected) << "maxParticles " << c.maxParticles;
  }
}

TEST_F(Particles, LeaveAlongTheObjectsUpAxisAndFallWithGravity) {
  Random::InitState(11);
  ParticleSystem* system = Emitter(1.0f, false);
  system->transform().SetPosition({1, 2, 3});
  system->transform().SetRotation(Quat::Euler(0, 0, -90));  // up now points along +x
  // No spread, so the direction is exactly the object's up axis.
  system->coneAngle = 0;
  system->startSpeed = 4;
  system->gravityModifier = 0.5f;
  system->burstCount = 1;
  system->Stop();
  system->Play();
  StepFor(1.0f);
  ASSERT_EQ(system->particleCount(), 1);
  const Particle& p = system->particles()[0];
  EXPECT_NEAR(p.velocity.x, 4, 1e-3);
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3);
  EXPECT_NEAR(p.position.x, 1 + 4, 1e-3);
  // The wide tolerance is for movement in steps: 64 of them can differ from the exact fall by
  // about 0.5 * 4.905 / 64 = 0.038.
  EXPECT_NEAR(p.position.y, 2 - 0.5f * 9.81f * 0.5f, 0.05f);
  EXPECT_NEAR(p.position.z, 3, 1e-3);
}

TEST_F(Particles, ColourAndSizeFollowTheirKeysOverEachLife) {
  ParticleSystem* system = Emitter(1.0f, false);
  system->startLifetime = 2;
  system->startSize = 0.5f;
  system->startColor = {1.0f, 1.0f, 1.0f, 0.5f};
  system->colorOverLifetime = {glm::vec4(1.0f), {1.0f, 0.0f, 0.0f, 0.0f}};
  system->sizeOverLifetime = {1.0f, 3.0f, 0.0f};
  system->burstCount = 1;
  system->Stop();
  system->Play();
  ASSERT_EQ(system->particleCount(), 1);
  struct Case {
    float age;
    float size;
    Color color;
  };
  // At age 0.5 a quarter of the life is over: size is halfway from key 1 to 3, so 0.5 * 2 = 1, and
  // alpha is 0.5 * 0.75 = 0.375.
  const Case cases[] = {
      {0.0f, 0.5f, {1.0f, 1.0f, 1.0f, 0.5f}},
      {0.5f, 1.0f, {1.0f, 0.75f, 0.75f, 0.375f}},
      {1.0f, 1.5f, {1.0f, 0.5f, 0.5f, 0.25f}},
      {1.5f, 0.75f, {1.0f, 0.25f, 0.25f, 0.125f}},
  };
  float age = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    // Ages count from birth, so only the difference is stepped; the first case takes no step and
    // checks the values set at emission.
    StepFor(c.age - age);
    age = c.age;
    const Particle& p = system->particles().at(0);
    EXPECT_NEAR(p.size, c.size, 1e-4);
    EXPECT_NEAR(p.color.g, c.color.g, 1e-4);
    EXPECT_NEAR(p.color.a, c.color.a, 1e-4);
    EXPECT_EQ(p.color.r, c.color.r);
  }
}

}  // namespace
}  // namespace engine
