// Synthesises the game's sound clips (oscillators, noise and envelopes): short effects,
// and loops (ambience, an engine, music) that join end to start without a seam, and writes
// them as 16-bit mono WAV files at 22050 Hz. The output is deterministic: the files in
// assets/sounds/ are this tool's output, committed. To change a sound, edit it here and
// regenerate them all from the source folder:
//
//   cmake --build build --target make_sounds
//   build/tools/make_sounds assets/sounds           # writes the .wav files
//   build/tools/make_sounds --check assets/sounds   # 0 when the files match this tool
//
// --check compares instead of writing (a sample may differ by a rounding step, as the
// maths library may round differently elsewhere) and names every file that does not match.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "GeneratorCommandLine.h"
#include "engine/audio/WavCodec.h"

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

int Frames(float seconds) { return static_cast<int>(seconds * kRate); }
float TimeOf(int frame) { return static_cast<float>(frame) / kRate; }

// Rises over `attack` seconds, holds, and falls over the last `release` seconds.
float Envelope(float t, float length, float attack, float release) {
  if (t < attack) return t / attack;
  if (t > length - release) return std::max(0.0f, (length - t) / release);
  return 1.0f;
}

float Decay(float t, float halfLife) { return std::exp2(-t / halfLife); }

// Sum of the first harmonics of a phase, each weighted by 1/n^rolloff: a soft sawtooth
// whose brightness falls as rolloff grows.
float Harmonics(float phase, int count, float rolloff) {
  float sum = 0;
  for (int n = 1; n <= count; ++n)
    sum += std::sin(phase * static_cast<float>(n)) / std::pow(static_cast<float>(n), rolloff);
  return sum;
}

// One-pole filters over a whole buffer; cutoff in Hz.
void LowPass(Samples& s, float cutoff) {
  const float k = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
  float y = 0;
  for (float& x : s) x = y += k * (x - y);
}

// The same filter over a loop: run once to reach the state the loop's end leaves, then
// again from that state, so the filtered loop's end still meets its start.
void LoopLowPass(Samples& s, float cutoff) {
  const float k = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
  float y = 0;
  for (float x : s) y += k * (x - y);
  for (float& x : s) x = y += k * (x - y);
}

void HighPass(Samples& s, float cutoff) {
  Samples low = s;
  LowPass(low, cutoff);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

// `length` seconds of samples, each from its time in seconds; called in time order, so
// the function may carry state (a phase, a filter) from one sample to the next.
Samples Render(float length, const std::function<float(float)>& at) {
  Samples s(static_cast<std::size_t>(Frames(length)));
  for (int i = 0; i < Frames(length); ++i) s[static_cast<std::size_t>(i)] = at(TimeOf(i));
  return s;
}

// Multiplies each sample by a curve over its time.
void Shape(Samples& s, const std::function<float(float)>& gain) {
  for (int i = 0; i < static_cast<int>(s.size()); ++i) s[static_cast<std::size_t>(i)] *= gain(TimeOf(i));
}

// A pitched voice whose frequency and harmonic rolloff follow the given curves over time.
Samples Voice(float length, const std::function<float(float)>& frequency, const std::function<float(float)>& rolloff,
              float attack, float release) {
  float phase = 0;
  return Render(length, [&](float t) {
    phase += kTwoPi * frequency(t) / kRate;
    return Harmonics(phase, 12, rolloff(t)) * Envelope(t, length, attack, release);
  });
}

class Noise {
 public:
  explicit Noise(unsigned seed) : engine_(seed) {}
  float operator()() { return dist_(engine_); }

 private:
  std::mt19937 engine_;
  std::uniform_real_distribution<float> dist_{-1.0f, 1.0f};
};

Samples Meow() {
  const float length = 0.75f;
  // "mi-aow": the pitch rises, then falls; the sound opens up in the middle.
  auto pitch = [length](float t) {
    const float x = t / length;
    return 520.0f + 260.0f * std::sin(std::numbers::pi_v<float> * std::min(1.0f, x * 1.3f)) - 120.0f * x +
           12.0f * std::sin(kTwoPi * 6.0f * t);
  };
  auto rolloff = [length](float t) { return 2.2f - 1.1f * std::sin(std::numbers::pi_v<float> * t / length); };
  Samples s = Voice(length, pitch, rolloff, 0.05f, 0.25f);
  LowPass(s, 3500);
  return s;
}

Samples Hiss() {
  const float length = 0.45f;
  Noise noise(7);
  Samples s = Render(length, [&](float t) { return noise() * Envelope(t, length, 0.01f, 0.3f); });
  HighPass(s, 2500);
  return s;
}

// A paw swipe: a burst of air whose brightness sweeps up and falls away.
Samples Strike() {
  const float length = 0.28f;
  Noise noise(29);
  float low = 0;
  Samples s = Render(length, [&](float t) {
    const float sweep = std::sin(std::numbers::pi_v<float> * std::min(t / 0.2f, 1.0f));
    const float k = 1.0f - std::exp(-kTwoPi * (400.0f + 3600.0f * sweep) / kRate);
    low += k * (noise() - low);
    return low * Envelope(t, length, 0.06f, 0.16f);
  });
  HighPass(s, 250);
  return s;
}

Samples Hurt() {
  const float length = 0.4f;
  auto pitch = [length](float t) { return 950.0f - 550.0f * t / length; };
  auto rolloff = [](float) { return 1.2f; };
  Samples s = Voice(length, pitch, rolloff, 0.01f, 0.2f);
  Noise noise(11);
  for (float& x : s) x += 0.25f * noise() * std::fabs(x);
  LowPass(s, 4000);
  return s;
}

Samples Coin() {
  const float length = 0.45f;
  return Render(length, [&](float t) {
    const bool second = t >= 0.08f;
    const float f = second ? 1318.5f : 987.8f;
    const float since = second ? t - 0.08f : t;
    return std::sin(kTwoPi * f * t) * Decay(since, second ? 0.09f : 0.5f) * Envelope(t, length, 0.002f, 0.05f);
  });
}

// Short bursts of filtered noise at the given times, each `burst` seconds long.
Samples Bursts(float length, const std::vector<float>& starts, float burst, unsigned seed) {
  Noise noise(seed);
  return Render(length, [&](float t) {
    float level = 0;
    for (float start : starts)
      if (t >= start && t < start + burst) level = std::max(level, Decay(t - start, burst / 4));
    return noise() * level;
  });
}

Samples Eat() {
  Samples s = Bursts(0.55f, {0.0f, 0.18f, 0.36f}, 0.12f, 3);
  LowPass(s, 1800);
  HighPass(s, 300);
  return s;
}

Samples Drink() {
  float phase = 0;
  return Render(0.65f, [&](float t) {
    const float within = std::fmod(t, 0.16f);
    const float lap = within < 0.07f ? std::sin(std::numbers::pi_v<float> * within / 0.07f) : 0.0f;
    phase += kTwoPi * (350.0f + 5000.0f * within) / kRate;  // each lap is a quick upward "blip"
    return std::sin(phase) * lap;
  });
}

Samples Sleep() {
  const float length = 1.4f;
  Noise noise(5);
  Samples breath = Render(length, [&](float) { return noise(); });
  LowPass(breath, 600);
  std::size_t i = 0;
  Samples s = Render(length, [&](float t) {
    // A slow swell in, a softer one out.
    const float inhale = std::pow(std::sin(std::numbers::pi_v<float> * std::min(t / 0.9f, 1.0f)), 2.0f);
    const float exhale = t > 0.9f ? 0.4f * std::sin(std::numbers::pi_v<float> * (t - 0.9f) / 0.5f) : 0.0f;
    const float rumble = std::sin(kTwoPi * 85.0f * t) * (0.5f + 0.5f * std::sin(kTwoPi * 22.0f * t));
    const float b = breath[i++];
    return (b * 2.0f + 0.6f * rumble) * inhale + b * exhale;
  });
  LowPass(s, 900);
  return s;
}

Samples CarHorn() {
  const float length = 0.6f;
  Samples s = Render(length, [&](float t) {
    const float a = Harmonics(kTwoPi * 349.2f * t, 9, 0.9f);
    const float b = Harmonics(kTwoPi * 440.0f * t, 9, 0.9f);
    return (a + b) * Envelope(t, length, 0.02f, 0.06f);
  });
  LowPass(s, 2500);
  return s;
}

Samples GoatBleat() {
  const float length = 0.8f;
  // "meh-eh-eh": a nasal tone shaken by a fast tremolo.
  auto pitch = [](float t) { return 330.0f + 25.0f * std::sin(kTwoPi * 9.0f * t) - 40.0f * t; };
  auto rolloff = [](float) { return 0.9f; };
  Samples s = Voice(length, pitch, rolloff, 0.04f, 0.2f);
  Shape(s, [](float t) { return 0.55f + 0.45f * std::sin(kTwoPi * 9.0f * t); });
  LowPass(s, 2800);
  return s;
}

Samples PigeonFlap() {
  std::vector<float> flaps;
  for (float t = 0; t < 0.5f; t += 0.075f) flaps.push_back(t);
  Samples s = Bursts(0.6f, flaps, 0.06f, 13);
  LowPass(s, 1200);
  Shape(s, [](float t) { return Decay(t, 0.35f); });
  return s;
}

Samples Firework() {
  const float length = 1.4f;
  Noise noise(17);
  Samples bang = Render(length, [&](float t) { return noise() * Decay(t, 0.08f); });
  LowPass(bang, 700);
  // Crackles: short clicks scattered over the tail.
  Samples crackle(bang.size(), 0.0f);
  std::mt19937 scatter(19);
  std::uniform_int_distribution<int> at(Frames(0.15f), Frames(length - 0.05f));
  for (int n = 0; n < 60; ++n) {
    const int start = at(scatter);
    for (int k = 0; k < 60 && start + k < static_cast<int>(crackle.size()); ++k)
      crackle[static_cast<std::size_t>(start + k)] += noise() * Decay(TimeOf(k), 0.001f);
  }
  Shape(crackle, [length](float t) { return 0.5f * Decay(t, 0.5f) * Envelope(t, length, 0.001f, 0.2f); });
  for (std::size_t i = 0; i < bang.size(); ++i) bang[i] = 3.0f * bang[i] + crackle[i];
  return bang;
}

Samples ButtonClick() {
  Noise noise(23);
  return Render(0.06f, [&](float t) { return (std::sin(kTwoPi * 1800.0f * t) + 0.3f * noise()) * Decay(t, 0.006f); });
}

// ---- Loops: each ends where it starts, so a looping voice has no seam.

// The first `loopFrames` of s, with what follows them faded into the start (equal power):
// for noise, whose end and start do not meet by themselves.
Samples Looped(Samples s, int loopFrames) {
  const int overlap = static_cast<int>(s.size()) - loopFrames;
  for (int i = 0; i < overlap; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
    const auto head = static_cast<std::size_t>(i);
    s[head] = s[head] * std::sin(0.5f * std::numbers::pi_v<float> * t) +
              s[head + static_cast<std::size_t>(loopFrames)] * std::cos(0.5f * std::numbers::pi_v<float> * t);
  }
  s.resize(static_cast<std::size_t>(loopFrames));
  return s;
}

// Adds a sound into a loop at `start` seconds, wrapping what runs past the end round to
// the beginning (a note's tail at the loop's end sounds again at its start).
void AddInto(Samples& loop, float start, const Samples& sound) {
  const std::size_t at = static_cast<std::size_t>(Frames(start));
  for (std::size_t i = 0; i < sound.size(); ++i) loop[(at + i) % loop.size()] += sound[i];
}

// A soft plucked tone: a few harmonics that die away, bright at first.
Samples Pluck(float frequency, float length, float halfLife, float level) {
  return Render(length, [=](float t) {
    const float phase = kTwoPi * frequency * t;
    const float tone = std::sin(phase) + 0.35f * std::sin(2 * phase) * Decay(t, halfLife / 2) +
                       0.12f * std::sin(3 * phase) * Decay(t, halfLife / 3);
    return level * tone * Decay(t, halfLife) * Envelope(t, length, 0.006f, 0.05f);
  });
}

// A held chord of soft sines that swells in and out over its length.
Samples Pad(const std::vector<float>& frequencies, float length, float level) {
  return Render(length, [&](float t) {
    float sum = 0;
    for (float f : frequencies) sum += std::sin(kTwoPi * f * t) + 0.2f * std::sin(kTwoPi * 2 * f * t);
    return level * sum * Envelope(t, length, 0.6f, 0.8f);
  });
}

float Note(int semitonesFromA4) { return 440.0f * std::exp2(static_cast<float>(semitonesFromA4) / 12.0f); }

struct Tune {
  float beat;                               // seconds
  std::vector<std::vector<int>> chords;     // one a bar of four beats, semitones from A4
  std::vector<std::pair<float, int>> tune;  // (beat, semitones from A4)
  float pluckHalfLife;
  float pluckLevel;
};

// Bars of pads with a plucked line over them; the loop is the bars' length.
Samples Music(const Tune& t) {
  const float bar = 4 * t.beat;
  Samples loop(static_cast<std::size_t>(Frames(bar * static_cast<float>(t.chords.size()))), 0.0f);
  for (std::size_t b = 0; b < t.chords.size(); ++b) {
    std::vector<float> chord;
    for (int n : t.chords[b]) chord.push_back(Note(n));
    AddInto(loop, bar * static_cast<float>(b), Pad(chord, bar + 0.6f, 0.18f));
    AddInto(loop, bar * static_cast<float>(b), Pluck(Note(t.chords[b][0] - 12), 2 * t.beat, 0.5f, 0.5f));  // bass
  }
  for (const auto& [beat, note] : t.tune)
    AddInto(loop, beat * t.beat, Pluck(Note(note), 1.6f, t.pluckHalfLife, t.pluckLevel));
  LoopLowPass(loop, 5000);
  return loop;
}

// Day in the town: C major, I-vi-IV-V, a light line in the pentatonic scale.
Samples MusicDay() {
  return Music({0.6f,
                {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}},
                {{0, 3},
                 {1, 7},
                 {2, 10},
                 {3, 7},
                 {4, 5},
                 {5.5f, 3},
                 {6, 0},
                 {8, 7},
                 {9, 10},
                 {10, 12},
                 {11, 10},
                 {12, 7},
                 {13, 5},
                 {14, 3},
                 {14.5f, 5},
                 {15, 7}},
                0.25f,
                0.3f});
}

// Night: A minor, slower, lower and sparse.
Samples MusicNight() {
  return Music({0.85f,
                {{-12, -9, -5}, {-16, -12, -9}, {-21, -17, -14}, {-14, -10, -7}},
                {{0, -2}, {2, 0}, {3, 3}, {6, -2}, {8, -5}, {10, -2}, {11, 0}, {14, -9}},
                0.45f,
                0.22f});
}

// The skin shop: F major, bright and bouncy.
Samples MusicShop() {
  return Music({0.5f,
                {{-4, 0, 3}, {-9, -4, 0}, {-14, -9, -5}, {-11, -7, -4}},
                {{0, 8},
                 {0.5f, 12},
                 {1, 15},
                 {2, 12},
                 {2.5f, 8},
                 {3, 10},
                 {4, 12},
                 {5, 15},
                 {6, 20},
                 {7, 15},
                 {8, 13},
                 {8.5f, 12},
                 {9, 10},
                 {10, 8},
                 {11, 7},
                 {12, 8},
                 {13, 10},
                 {14, 12},
                 {15, 7}},
                0.18f,
                0.3f});
}

// The park by day: birds calling now and then (quick whistled sweeps), over leaves.
Samples Birds() {
  const float length = 4.0f;
  Samples loop(static_cast<std::size_t>(Frames(length)), 0.0f);
  std::mt19937 scatter(31);
  std::uniform_real_distribution<float> when(0, length), pitch(2200, 4200), size(0.05f, 0.12f);
  for (int call = 0; call < 9; ++call) {
    const float start = when(scatter), base = pitch(scatter), chirp = size(scatter);
    const int notes = 2 + call % 3;
    for (int n = 0; n < notes; ++n) {
      float phase = 0;
      AddInto(loop, start + static_cast<float>(n) * chirp * 1.4f, Render(chirp, [&](float t) {
                phase += kTwoPi * (base + 1400.0f * t / chirp + 180.0f * std::sin(kTwoPi * 38.0f * t)) / kRate;
                return std::sin(phase) * std::sin(std::numbers::pi_v<float> * t / chirp) * (call % 2 ? 0.6f : 1.0f);
              }));
    }
  }
  Noise noise(37);
  Samples leaves = Render(length + 0.5f, [&](float) { return noise(); });
  LowPass(leaves, 2500);
  HighPass(leaves, 600);
  leaves = Looped(std::move(leaves), static_cast<int>(loop.size()));
  for (std::size_t i = 0; i < loop.size(); ++i) loop[i] += 0.15f * leaves[i];
  return loop;
}

// Night: crickets, each chirping on its own beat at its own pitch; every beat and pitch
// fits the loop a whole number of times.
Samples Crickets() {
  const float length = 3.0f;
  struct Cricket {
    float frequency, every, level;
  };
  const Cricket crickets[] = {{4500, 0.5f, 1.0f}, {4100, 0.75f, 0.6f}, {5000, 0.6f, 0.45f}};
  return Render(length, [&](float t) {
    float sum = 0;
    for (const Cricket& c : crickets) {
      const float within = std::fmod(t, c.every);
      const float pulse = within < 0.12f ? std::pow(std::sin(kTwoPi * 16.0f * within), 2.0f) : 0.0f;  // 4 pulses
      sum += c.level * pulse * std::sin(kTwoPi * c.frequency * t);
    }
    return sum;
  });
}

// A town's far traffic: a low rumble that rises and falls slowly.
Samples StreetHum() {
  const float length = 4.0f;
  Noise noise(41);
  Samples s = Render(length + 0.5f, [&](float t) {
    return noise() * (0.7f + 0.3f * std::sin(kTwoPi * 0.5f * t)) + 0.3f * std::sin(kTwoPi * 55.0f * t);
  });
  LowPass(s, 380);
  LowPass(s, 380);
  HighPass(s, 40);
  return Looped(std::move(s), Frames(length));
}

// Falling water: bright noise whose level bubbles.
Samples Fountain() {
  const float length = 3.0f;
  Noise noise(43), bubbles(47);
  float level = 0.8f;
  Samples s = Render(length + 0.4f, [&](float) {
    level += 0.004f * bubbles();
    level = std::clamp(level, 0.55f, 1.0f);
    return noise() * level;
  });
  LowPass(s, 4500);
  HighPass(s, 350);
  return Looped(std::move(s), Frames(length));
}

// A small petrol engine idling: a buzz on a 50 Hz firing beat; voices raise its pitch with speed.
Samples Engine() {
  const float length = 0.5f;  // 25 beats
  Noise noise(53);
  Samples s = Render(length + 0.1f, [&](float t) {
    const float phase = kTwoPi * 50.0f * t;
    return Harmonics(phase, 10, 1.1f) + 0.4f * std::sin(0.5f * phase) * std::sin(0.5f * phase) + 0.15f * noise();
  });
  LowPass(s, 1400);
  return Looped(std::move(s), Frames(length));
}

engine::PcmSound ToPcm(const Samples& s) {
  float peak = 1e-6f;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  engine::PcmSound sound;
  sound.sampleRate = kRate;
  sound.channels = 1;
  sound.samples.reserve(s.size());
  for (float x : s) sound.samples.push_back(static_cast<std::int16_t>(std::lround(x / peak * 0.8f * 32767.0f)));
  return sound;
}

bool Write(const std::filesystem::path& path, const engine::PcmSound& sound) {
  const auto bytes = engine::WavCodec::Encode(sound);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
  return true;
}

// Rounding differences of the maths library may move a sample by one step; more is a change.
constexpr int kSampleTolerance = 2;

bool Matches(const std::filesystem::path& path, const engine::PcmSound& sound) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && !in) {
    std::fprintf(stderr, "%s: cannot read\n", path.c_str());
    return false;
  }
  try {
    const engine::PcmSound old = engine::WavCodec::Decode(bytes, path.string());
    bool same = old.sampleRate == sound.sampleRate && old.channels == sound.channels &&
                old.samples.size() == sound.samples.size();
    for (std::size_t i = 0; same && i < old.samples.size(); ++i)
      same = std::abs(old.samples[i] - sound.samples[i]) <= kSampleTolerance;
    if (!same) std::fprintf(stderr, "%s: differs from what this tool makes; regenerate it\n", path.c_str());
    return same;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  const auto line = ReadGeneratorCommandLine(argc, argv, "make_sounds", "assets/sounds", status);
  if (!line) return status;
  const bool check = line->check;
  const std::filesystem::path& folder = line->folder;
  const std::pair<const char*, Samples (*)()> clips[] = {
      {"meow", Meow},
      {"hiss", Hiss},
      {"strike", Strike},
      {"hurt", Hurt},
      {"coin", Coin},
      {"eat", Eat},
      {"drink", Drink},
      {"sleep", Sleep},
      {"car_horn", CarHorn},
      {"goat_bleat", GoatBleat},
      {"pigeon_flap", PigeonFlap},
      {"firework", Firework},
      {"button_click", ButtonClick},
      {"birds", Birds},
      {"crickets", Crickets},
      {"street_hum", StreetHum},
      {"fountain", Fountain},
      {"engine", Engine},
      {"music_day", MusicDay},
      {"music_night", MusicNight},
      {"music_shop", MusicShop},
  };
  bool ok = true;
  for (const auto& [name, make] : clips) {
    const engine::PcmSound sound = ToPcm(make());
    const std::filesystem::path path = folder / (std::string(name) + ".wav");
    ok = (check ? Matches(path, sound) : Write(path, sound)) && ok;
  }
  return ok ? 0 : 1;
}
