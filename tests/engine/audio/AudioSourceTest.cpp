/*
 * Tests sound playback at three levels without needing a sound card. Sources in a stepped world
 * keep their own time in game seconds while the device is closed, the mixer is driven by hand into
 * a buffer, and the device is opened with silent output. The device is one instance shared by the
 * whole process, so the test that opens it closes it again, and the source tests rely on finding
 * it closed.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A power of two, so that step times add up without rounding: 0.46875 s is exactly 30 steps and
// 0.0625 s exactly 4.
constexpr float kDt = 1.0f / 64;

// The sample count is rounded, not cut off, so a length written as 10.0f / 22050 gives ten samples
// even if the product lands just under 10.
std::shared_ptr<const AudioClip> Clip(float seconds, std::int16_t level = 1000) {
  PcmSound sound;
  sound.sampleRate = 22050;
  sound.samples.assign(static_cast<std::size_t>(std::lround(seconds * 22050)), level);
  return std::make_shared<const AudioClip>("tone", std::move(sound));
}

class Headless : public testing::Test {
 protected:
  // Play-on-awake is turned off before the clip is set, so the source stays quiet until a test
  // calls Play.
  AudioSource* Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
    GameObject* object = world.CreateObject("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return source;
  }
  void StepFor(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Step(kDt);
  }
  World world;
};

TEST_F(Headless, PlaysForTheClipsLengthInGameTime) {
  ASSERT_FALSE(AudioDevice::Instance().isOpen());
  AudioSource* source = Source(Clip(0.5f));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // The two waits bracket the end of the 0.5 s clip: still playing after 30 steps (0.46875 s),
  // finished after 34 (0.53125 s). At pitch 2 the clip lasts 0.25 s, bracketed below by 0.21875 s
  // and 0.28125 s.
  StepFor(0.46875f);
  EXPECT_TRUE(source->isPlaying());
  StepFor(0.0625f);
  EXPECT_FALSE(source->isPlaying());

  source->SetPitch(2);
  source->Play();
  StepFor(0.21875f);
  EXPECT_TRUE(source->isPlaying()) << "twice the pitch, half the length";
  StepFor(0.0625f);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Headless, LoopingPlaysUntilStoppedOrToTheEndOfItsPass) {
  AudioSource* source = Source(Clip(0.5f), true);
  source->Play();
  StepFor(3.125f);
  EXPECT_TRUE(source->isPlaying());
  source->SetLoop(false);  // 0.125 s into the seventh pass: finishes it
  // 0.375 s of the pass remain. This wait leaves 0.03125 s of it, and the next one runs past the
  // end.
  StepFor(0.34375f);
  EXPECT_TRUE(source->isPlaying());
  StepFor(0.0625f);
  EXPECT_FALSE(source->isPlaying());

  source->SetLoop(true);
  source->Play();
  StepFor(1.0f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Headless, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
  GameObject* object = world.CreateObject("Speaker");
  // Switched off before the component is added, so that the clip is already set when the source
  // first becomes enabled. Play-on-awake keeps its default here.
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(Clip(1.0f));
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioMixer, MixesVoicesAtTheirVolumeUntilTheyEnd) {
  AudioMixer mixer(22050);
  mixer.SetMasterVolume(0.5f);
  const auto shortClip = Clip(10.0f / 22050, 16384);  // ten frames at half scale
  const auto once = mixer.Play(shortClip, 0.5f, 1, false);
  const auto looped = mixer.Play(Clip(4.0f / 22050, 8192), 1, 1, true);
  // Two floats for each of the 16 frames, left then right, so frame f starts at index 2 * f.
  std::vector<float> out(2 * 16);
  mixer.Mix(out.data(), 16);
  for (int frame : {0, 5, 8}) {
    // The short voice gives 0.5 (sample) * 0.5 (volume) * 0.5 (master) = 0.125. The looped one
    // gives 8192 / 32768 = 0.25 times the master, also 0.125, for a sum of 0.25. Its four frames
    // have to repeat to reach frames 5, 8 and 12.
    EXPECT_NEAR(out[2 * frame], 0.5f * 0.5f * 0.5f + 0.25f * 0.5f, 1e-4) << "frame " << frame;
    EXPECT_NEAR(out[2 * frame + 1], out[2 * frame], 1e-6) << "mono goes to both sides";
  }
  EXPECT_NEAR(out[2 * 12], 0.25f * 0.5f, 1e-4) << "the short voice has ended, the looped one goes on";
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_TRUE(mixer.IsPlaying(looped));

  mixer.Stop(looped);
  // The buffer still holds the earlier mix, so a zero shows that Mix overwrites the output even
  // when no voice is left.
  mixer.Mix(out.data(), 16);
  EXPECT_EQ(out[2 * 3], 0.0f);
}

TEST(AudioDevice, SilentOutputUsesTheDummyDriverAndHandsOutVoicesOnlyWhileOpen) {
  AudioDevice& device = AudioDevice::Instance();
  // 0 stands for no voice; a closed device returns it and does not throw.
  EXPECT_EQ(device.Play(Clip(0.1f), 1, 1, false), 0u);
  EXPECT_EQ(device.driver(), "");
  ASSERT_TRUE(device.Open(AudioOutput::Silent));
  EXPECT_EQ(device.driver(), "dummy");
  device.SetMasterVolume(1.5f);
  EXPECT_EQ(device.masterVolume(), 1.0f);
  const auto voice = device.Play(Clip(0.1f), 1, 1, false);
  EXPECT_NE(voice, 0u);
  device.Stop(voice);
  device.Close();
  EXPECT_FALSE(device.isOpen());
  EXPECT_EQ(device.Play(Clip(0.1f), 1, 1, false), 0u);
}

}  // namespace
}  // namespace engine
