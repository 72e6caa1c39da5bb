/*
 * Checks the play state of audio sources with no output device, then the device's own handing out
 * of voices. Without a device a source still has to end on time, so the tests step the world by
 * fixed amounts and look at isPlaying shortly before and after the expected end. The last test
 * opens the silent output itself and closes it again, because the device is shared and the first
 * test requires it to be closed.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A power of two, so each step and the times used below are exact in binary and no rounding builds
// up.
constexpr float kDt = 1.0f / 64;

std::shared_ptr<const AudioClip> Clip(float seconds, std::int16_t level = 1000) {
  PcmSound sound;
  sound.sampleRate = 22050;
  sound.samples.assign(static_cast<std::size_t>(std::lround(seconds * 22050)), level);
  return std::make_shared<const AudioClip>("tone", std::move(sound));
}

class Headless : public testing::Test {
 protected:
  AudioSource* Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
    GameObject* object = world.CreateObject("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    // Turned off so that isPlaying is false until the test calls Play.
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

// The clip lasts 32 steps, and the checks fall after 30 and 34. At pitch 2 it lasts 16, checked
// after 14 and 18, which leaves two steps of slack on either side.
TEST_F(Headless, PlaysForTheClipsLengthInGameTime) {
  ASSERT_FALSE(AudioDevice::Instance().isOpen());
  AudioSource* source = Source(Clip(0.5f));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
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
  // 22 steps bring the pass from 0.125 s to 0.46875 s, just short of its end at 0.5 s. The next 4
  // go past it.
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
  // Inactive while the component is added, so the clip is already set when the source wakes. Play
  // on awake is left at its default, which has to be on for this test.
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(Clip(1.0f));
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioDevice, SilentOutputMixesToNoDeviceAndHandsOutVoicesOnlyWhileOpen) {
  AudioDevice& device = AudioDevice::Instance();
  // 0 stands for no voice, and it is what Play returns while the device is closed.
  EXPECT_EQ(device.Play(Clip(0.1f), {}, {}), 0u);
  EXPECT_EQ(device.driver(), "");
  ASSERT_TRUE(device.Open(AudioOutput::Silent));
  EXPECT_EQ(device.driver(), "loopback");
  device.SetMasterVolume(1.5f);
  // Values above 1 are clamped, not refused.
  EXPECT_EQ(device.masterVolume(), 1.0f);
  const auto voice = device.Play(Clip(0.1f), {}, {});
  EXPECT_NE(voice, 0u);
  EXPECT_EQ(device.sounding(), 1);
  device.Stop(voice);
  EXPECT_EQ(device.sounding(), 0);
  device.Close();
  EXPECT_FALSE(device.isOpen());
  EXPECT_EQ(device.Play(Clip(0.1f), {}, {}), 0u);
}

}  // namespace
}  // namespace engine
