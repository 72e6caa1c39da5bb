/*
 * Checks the WAV codec by encoding generated sounds and decoding them again, and by damaging an
 * encoded file in chosen places. Bad input has to raise an error that begins with the name passed
 * to Decode. The clip tests go one level up: they load files from a temporary folder, then the
 * game's own sounds from the assets folder, and look at name, format and length.
 */
#include "engine/audio/WavCodec.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneDataError.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Multiplying by an odd number keeps neighbouring samples different, so a lost, shifted or swapped
// sample shows in the comparison. Larger values wrap in the cast: with 602 samples the last is 601
// * 97 - 20000 = 38297, stored as -27239.
PcmSound Ramp(int channels, int frames) {
  PcmSound sound;
  sound.sampleRate = 22050;
  sound.channels = channels;
  for (int i = 0; i < frames * channels; ++i) sound.samples.push_back(static_cast<std::int16_t>(i * 97 - 20000));
  return sound;
}

// WAV fields are little-endian, low byte first. Both bytes must already exist, as nothing is
// appended.
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t v) {
  bytes[at] = static_cast<std::uint8_t>(v);
  bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Offsets into the 44-byte header Encode writes.
constexpr std::size_t kFormatAt = 20, kChannelsAt = 22, kBitsAt = 34, kDataTagAt = 36;

TEST(WavCodec, ReadsWhatItWritesAcrossOtherChunks) {
  for (int channels : {1, 2}) {
    const PcmSound sound = Ramp(channels, 301);
    Bytes bytes = WavCodec::Encode(sound);
    // An odd-sized chunk before the samples: skipped with its pad byte.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Goes between the format chunk and the data tag. The chunk says 3 bytes but takes 4 with its
    // padding, so a reader that skipped only 3 would look for the next tag one byte early.
    bytes.insert(bytes.begin() + kDataTagAt, list.begin(), list.end());
    const PcmSound back = WavCodec::Decode(bytes, "ramp.wav");
    EXPECT_EQ(back.channels, channels);
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.samples, sound.samples);
  }
}

TEST(WavCodec, RefusesBadFilesNamingThem) {
  const Bytes good = WavCodec::Encode(Ramp(1, 100));
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  // Changes a copy, so each case differs from the good file in one field only.
  auto edited = [&good](std::size_t at, std::uint16_t value) {
    Bytes b = good;
    PutU16(b, at, value);
    return b;
  };
  // The cuts follow the header layout: 30 bytes end inside the format chunk, which runs to 36, and
  // 36 bytes end right before the data tag. Taking 10 bytes off the end leaves 190 of the 200
  // bytes of samples that the header announces.
  const Case cases[] = {
      {"empty", {}, "not a WAV file"},
      {"not RIFF", Bytes(good.begin(), good.begin() + 8), "not a WAV file"},
      {"header cut short", Bytes(good.begin(), good.begin() + 30), "truncated"},
      {"samples cut short", Bytes(good.begin(), good.end() - 10), "truncated"},
      {"no sample chunk", Bytes(good.begin(), good.begin() + kDataTagAt), "no sample data"},
      {"float samples", edited(kFormatAt, 3), "not PCM"},
      {"8-bit samples", edited(kBitsAt, 8), "8-bit"},
      {"six channels", edited(kChannelsAt, 6), "6 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      WavCodec::Decode(c.bytes, "sounds/bad.wav");
      // Records the failure and lets the loop go on, where FAIL would leave the test at the first
      // bad case.
      ADD_FAILURE() << "accepted";
    } catch (const SceneDataError& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the very start, so this is a
      // starts-with test.
      EXPECT_EQ(what.rfind("sounds/bad.wav: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(AudioClip, LoadsFromAFileAndNamesBadOnes) {
  testsupport::TempFolder folder;
  const Bytes wav = WavCodec::Encode(Ramp(1, 11025));
  testsupport::WriteFileBytes(folder / "meow.wav", wav);
  const auto clip = AudioClip::LoadAsset(folder / "meow.wav");
  EXPECT_EQ(clip->name(), "meow");
  EXPECT_EQ(clip->frames(), 11025u);
  // 11025 frames at 22050 a second make half a second.
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);

  // 40 bytes keep the data tag but cut off the size that follows it.
  testsupport::WriteFileBytes(folder / "cut.wav", Bytes(wav.begin(), wav.begin() + 40));
  for (const std::string name : {"cut.wav", "missing.wav"}) {
    const std::string path = folder / name;
    try {
      AudioClip::LoadAsset(path);
      ADD_FAILURE() << name << " accepted";
    } catch (const SceneDataError& e) {
      // A damaged file and a missing one must both be reported with the full path, not just the
      // file name.
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

// The game's own sounds: all present, readable and short.
TEST(AudioClip, GameSoundsAreShortMonoClips) {
  const char* names[] = {"meow",  "hiss",     "strike",     "hurt",        "coin",     "eat",         "drink",
                         "sleep", "car_horn", "goat_bleat", "pigeon_flap", "firework", "button_click"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // The folder comes from a macro set by the build, so the test does not depend on the directory
    // it is run from.
    const auto clip = AudioClip::LoadAsset(std::string(TOWNCAT_ASSETS_DIR) + "/sounds/" + name + ".wav");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_GT(clip->length(), 0.05f);
    EXPECT_LT(clip->length(), 1.5f);
  }
}

}  // namespace
}  // namespace engine
