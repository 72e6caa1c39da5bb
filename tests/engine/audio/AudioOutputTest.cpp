// The mixed output, rendered to no device (the loopback) and measured sample by sample.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSettings.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// One world step. Recordings are made of whole steps, so 0.1 s is 6 of them and 0.5 s is 30.
constexpr float kFrameTime = 1.0f / 60;

// A sine of a whole number of periods a second (it loops without a seam) at 22.05 kHz.
std::shared_ptr<const AudioClip> Tone(float amplitude = 0.5f, double hertz = 441) {
  // One second of samples. At 441 Hz a period is exactly 50 samples, so the last sample leads
  // straight into the first when the clip loops. The amplitude must stay within 1, or the scaled
  // value no longer fits 16 bits.
  PcmSound sound;
  sound.sampleRate = 22050;
  sound.samples.resize(22050);
  for (std::size_t i = 0; i < sound.samples.size(); ++i)
    sound.samples[i] = static_cast<std::int16_t>(
        std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / 22050)));
  return std::make_shared<const AudioClip>("tone", std::move(sound));
}

// The amplitude of one frequency in the left channel (a single-bin Fourier sum).
double AmplitudeAt(const std::vector<float>& stereo, double hertz, int rate) {
  // Correlating with both cosine and sine makes the result independent of the phase at which the
  // recording happens to begin.
  double re = 0, im = 0;
  const std::size_t frames = stereo.size() / 2;
  for (std::size_t i = 0; i < frames; ++i) {
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate;
    re += stereo[2 * i] * std::cos(phase);
    im += stereo[2 * i] * std::sin(phase);
  }
  // A sine of amplitude A sums to about A * frames / 2, hence the factor 2. The buffer must not be
  // empty, since the division by zero frames would give NaN.
  return 2 * std::hypot(re, im) / static_cast<double>(frames);
}

struct Levels {
  double left = 0, right = 0;  // RMS
};

// Samples are interleaved, left at 2i and right at 2i + 1. An empty recording gives NaN, and the
// comparisons made with it then fail.
Levels LevelsOf(const std::vector<float>& stereo) {
  Levels l;
  const std::size_t frames = stereo.size() / 2;
  for (std::size_t i = 0; i < frames; ++i) {
    l.left += stereo[2 * i] * stereo[2 * i];
    l.right += stereo[2 * i + 1] * stereo[2 * i + 1];
  }
  l.left = std::sqrt(l.left / static_cast<double>(frames));
  l.right = std::sqrt(l.right / static_cast<double>(frames));
  return l;
}

// The listener is a camera at the origin looking along +Z: +X is on its right.
class Loopback : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a closed
    // device.
    ASSERT_TRUE(AudioDevice::Instance().Open(AudioOutput::Silent));
    world.CreateObject("Camera")->AddComponent<Camera>();
  }
  // The device is a singleton that outlives the fixture, so it is closed here to keep it from
  // staying open for later tests. This runs before the world member is destroyed.
  void TearDown() override { AudioDevice::Instance().Close(); }

  AudioSource* Speaker(const glm::vec3& at, std::shared_ptr<const AudioClip> clip) {
    GameObject* object = world.CreateObject("Speaker");
    object->transform().SetPosition(at);
    auto* source = object->AddComponent<AudioSource>();
    // Starting is left to the test's own Play call, after position, clip and distances are set.
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    // Within 1 m the source is at full level, from there it falls with the inverse of the
    // distance, and beyond 30 m it is silent.
    source->SetDistances(1, 30);
    return source;
  }
  // Sound is mixed as the world steps, so the capture covers exactly the game time stepped here.
  // Rounding matters: 0.1 / (1/60) may come out slightly under 6, and truncation would then lose a
  // step.
  std::vector<float> Record(float seconds) {
    AudioDevice::Instance().StartCapture();
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrameTime)); i < n; ++i) world.Step(kFrameTime);
    return AudioDevice::Instance().TakeCapture();
  }
  World world;
};

struct PlaceCase {
  const char* name;
  glm::vec3 near, far;
  bool onTheRight;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class Placed : public Loopback, public testing::WithParamInterface<PlaceCase> {};

TEST_P(Placed, AFarSourceIsQuieterAndBothArePannedToTheirSide) {
  const PlaceCase& c = GetParam();
  AudioSource* source = Speaker(c.near, Tone());
  source->Play();
  Record(0.1f);  // past the fade-in
  const Levels nearLevels = LevelsOf(Record(0.5f));
  source->transform().SetPosition(c.far);
  // Thrown away so that the change from the near level to the far one does not enter the second
  // measurement.
  Record(0.1f);
  const Levels farLevels = LevelsOf(Record(0.5f));

  // The same checks serve both rows: side picks the channel the source is on and other the
  // opposite one.
  const auto side = [&](const Levels& l) { return c.onTheRight ? l.right : l.left; };
  const auto other = [&](const Levels& l) { return c.onTheRight ? l.left : l.right; };
  EXPECT_GT(side(nearLevels), 0.05);
  EXPECT_GT(side(nearLevels), 3 * other(nearLevels));
  // The ratio checked next should be about 0.167, with 0.05 allowed either way. A fall with the
  // square of the distance would give 1/36, about 0.028, and fail.
  EXPECT_GT(side(farLevels), 3 * other(farLevels));
  // Inverse distance with a reference of 1: 2 m -> 1/2, 12 m -> 1/12.
  EXPECT_NEAR(side(farLevels) / side(nearLevels), 2.0 / 12.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Loopback, Placed,
                         testing::Values(PlaceCase{"Right", {2, 0, 0}, {12, 0, 0}, true},
                                         PlaceCase{"Left", {-2, 0, 0}, {-12, 0, 0}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// 31 m is just past the 30 m maximum, and the comparison with 0 is exact: the gain has to be cut
// off there, not merely small.
TEST_F(Loopback, BeyondItsMaxDistanceASourceIsSilent) {
  AudioSource* source = Speaker({0, 0, 31}, Tone());
  source->Play();
  const auto out = Record(0.3f);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}

// A car across the town costs no mixing: its voice comes back when it comes within hearing.
TEST_F(Loopback, ASourceThatCannotBeHeardHoldsNoVoice) {
  AudioSource* source = Speaker({0, 0, 40}, Tone());
  source->Play();
  Record(0.1f);
  EXPECT_EQ(AudioDevice::Instance().sounding(), 0) << "beyond its max distance";
  // From 40 m to 2 m without another Play call: the source must get a voice back by itself.
  source->transform().SetPosition({0, 0, 2});
  Record(0.1f);
  EXPECT_EQ(AudioDevice::Instance().sounding(), 1);
  EXPECT_GT(LevelsOf(Record(0.3f)).left, 0.05) << "heard again";
  // Zero volume drops the voice just as distance does, while isPlaying stays true because the
  // source keeps its place in the clip without one.
  source->SetVolume(0);
  Record(0.1f);
  EXPECT_EQ(AudioDevice::Instance().sounding(), 0) << "at no volume";
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Loopback, ALoudnessOrPitchChangedWhilePlayingIsHeard) {
  // At 0.5 m the source is inside the 1 m reference distance, so distance takes nothing off and
  // only volume and pitch change the result.
  AudioSource* source = Speaker({0, 0, 0.5f}, Tone());
  source->Play();
  Record(0.1f);
  const std::vector<float> before = Record(0.5f);
  const int rate = AudioDevice::Instance().rate();
  source->SetVolume(0.5f);
  Record(0.1f);
  EXPECT_NEAR(LevelsOf(Record(0.5f)).left / LevelsOf(before).left, 0.5, 0.02) << "half as loud";
  source->SetPitch(2);
  Record(0.1f);
  const std::vector<float> after = Record(0.5f);
  // Pitch 2 moves the 441 Hz tone to 882 Hz. Requiring ten times the amplitude there shows the old
  // tone is gone, not just joined by a new one.
  EXPECT_GT(AmplitudeAt(after, 882, rate), 10 * AmplitudeAt(after, 441, rate)) << "an octave up";
}

TEST_F(Loopback, ManyLoudSourcesAtOnceNeverReachFullScale) {
  // The x offsets run from 0 to 0.4, so the farthest source is about 0.64 m away and all play at
  // full level. They start together with the same clip, so their peaks line up and a plain sum
  // would go far past 1.
  for (int i = 0; i < 40; ++i) Speaker({0.1f * static_cast<float>(i % 5), 0, 0.5f}, Tone(1.0f))->Play();
  const auto out = Record(1.0f);
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  EXPECT_GT(peak, 0.5f) << "loud";
  EXPECT_LT(peak, 1.0f);
  EXPECT_EQ(AudioDevice::Instance().clipped(), 0);
  EXPECT_LT(AudioDevice::Instance().peak(), 1.0f);
}

TEST_F(Loopback, ClipsAreResampledWithoutTheirMirrorImage) {
  AudioSource* source = Speaker({0, 0, 0.5f}, Tone(0.5f, 5000));
  source->Play();
  Record(0.1f);
  const auto out = Record(1.0f);
  const int rate = AudioDevice::Instance().rate();
  const double tone = AmplitudeAt(out, 5000, rate);
  // For a 5000 Hz tone the mirror lies at 17050 Hz. It can show up only because the output rate is
  // higher than the clip's.
  const double image = AmplitudeAt(out, 22050 - 5000, rate);  // where a 22.05 kHz clip mirrors it
  EXPECT_GT(tone, 0.1);
  EXPECT_LT(image, tone / 300) << "50 dB down at least";
}

// The largest step between two neighbouring samples of one channel.
float LargestStep(const std::vector<float>& stereo) {
  float step = 0;
  // Starts at 2 and looks two back, because neighbours in the buffer belong to different channels.
  for (std::size_t i = 2; i < stereo.size(); ++i) step = std::max(step, std::fabs(stereo[i] - stereo[i - 2]));
  return step;
}

TEST_F(Loopback, StartingStoppingAndPausingDoNotClick) {
  // A constant level: any cut shows as a jump the size of the level.
  PcmSound flat;
  flat.sampleRate = 22050;
  // 2205 samples are 0.1 s, so each recording also passes over the loop point, where a constant
  // level leaves no step.
  flat.samples.assign(2205, 20000);
  AudioSource* source = Speaker({0, 0, 0.5f}, std::make_shared<const AudioClip>("flat", std::move(flat)));
  source->Play();
  auto out = Record(0.3f);
  const float level = std::fabs(out.back());
  ASSERT_GT(level, 0.3f);
  // A hard cut would be one step of the full level, eight times this limit, so the change has to
  // be spread over more than eight samples.
  EXPECT_LT(LargestStep(out), level / 8) << "start";

  AudioDevice::Instance().Pause(AudioPause::Menu);
  // The device is updated by hand here, without stepping the world, so that the pause takes hold
  // before it is lifted.
  for (int i = 0; i < 3; ++i) AudioDevice::Instance().Update();
  AudioDevice::Instance().Resume(AudioPause::Menu);
  out = Record(0.3f);
  EXPECT_LT(LargestStep(out), level / 8) << "pause and resume";

  world.clock().suspended = true;  // a full-screen advertisement
  EXPECT_TRUE(Record(0.3f).empty()) << "nothing mixed while the game is covered";
  EXPECT_TRUE(AudioDevice::Instance().paused());
  // Clearing the flag is enough: the steps inside the next Record lift the device's pause without
  // a call to Resume.
  world.clock().suspended = false;
  out = Record(0.3f);
  EXPECT_FALSE(AudioDevice::Instance().paused());
  EXPECT_LT(LargestStep(out), level / 8) << "back from the advertisement";

  source->Stop();
  out = Record(0.2f);
  EXPECT_LT(LargestStep(out), level / 8) << "stop";
  EXPECT_EQ(out.back(), 0.0f);
}

// A window opens its device after the first frame, when the scene's sounds have started.
TEST_F(Loopback, SourcesPlayingWhenTheDeviceOpensAreHeardFromWhereTheyHaveGotTo) {
  // Undoes the fixture's Open, so that both sources start while there is no device to give them a
  // voice.
  AudioDevice::Instance().Close();
  PcmSound step;  // half a second of silence, then half a second at a steady level
  step.sampleRate = 22050;
  step.samples.assign(22050, 0);
  std::fill(step.samples.begin() + 11025, step.samples.end(), std::int16_t{20000});
  Speaker({0, 0, 0.5f}, std::make_shared<const AudioClip>("step", std::move(step)))->SetLoop(false);
  // Speaker's result was not kept, so the source is looked up. It is the only one in the world at
  // this point, which is why the second speaker is created afterwards.
  world.FindObjectsOfType<AudioSource>().front()->Play();
  AudioSource* ended = Speaker({0, 0, 0.5f}, Tone());
  ended->SetLoop(false);
  ended->SetPitch(4);  // a quarter of a second long
  ended->Play();
  for (int i = 0; i < 36; ++i) world.Step(kFrameTime);  // 0.6 s without a device

  ASSERT_TRUE(AudioDevice::Instance().Open(AudioOutput::Silent));
  // Ends at 0.9 s of the one-second clip, so the sound is still playing when voices are counted.
  // Begun from the start instead, these 0.3 s would all fall in the silent half.
  const auto out = Record(0.3f);
  EXPECT_EQ(AudioDevice::Instance().sounding(), 1) << "a voice for the sound still playing only";
  ASSERT_FALSE(out.empty());
  EXPECT_GT(std::fabs(out.back()), 0.3f) << "heard from 0.6 s in, past the clip's silent half";
}

TEST_F(Loopback, TheStoredMusicVolumeTurnsDownTheMusicAndNothingElse) {
  // Clears stored volumes left by earlier runs, so the first measurement is taken at the defaults.
  Settings::DeleteAll();
  AudioSource* song = Speaker({0, 0, 0}, Tone());
  // Without spatial treatment the position plays no part, and the level depends on the volumes
  // alone.
  song->SetSpatial(false);
  song->SetMusic(true);
  song->Play();
  Record(0.1f);
  const double full = LevelsOf(Record(0.3f)).left;

  SoundSettings::SetMusicVolume(0.25f);
  Settings::Reload();  // as the next run reads it
  EXPECT_FLOAT_EQ(SoundSettings::MusicVolume(), 0.25f);
  // Puts the device back to full music volume first, so the quarter measured below can only come
  // from Apply reading the stored value.
  AudioDevice::Instance().SetMusicVolume(1);
  SoundSettings::Apply();
  Record(0.1f);
  EXPECT_NEAR(LevelsOf(Record(0.3f)).left / full, 0.25, 0.01) << "the music at a quarter";

  song->SetMusic(false);
  Record(0.1f);
  EXPECT_NEAR(LevelsOf(Record(0.3f)).left / full, 1.0, 0.01) << "a sound keeps the sounds' volume";
  Settings::DeleteAll();
  // The device keeps its volumes beyond this test, so clearing the store is not enough: the
  // defaults have to be applied to it again.
  SoundSettings::Apply();
}

}  // namespace
}  // namespace engine
