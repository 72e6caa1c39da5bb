#pragma once
// The process's sound output, mixed by OpenAL Soft. Closed until Open is called; while
// closed nothing is mixed and Play hands out no voice, yet audio sources still keep time.
//
// Speakers: the library mixes into a loopback device block by block on SDL's audio thread,
// and SDL plays the blocks (SDL_AUDIODRIVER=disk records them to a file). Where the library
// has no loopback device, it plays to its own default device instead, and the output's
// figures stay at 0. Silent (headless runs and tests): nothing is played, and the mixing
// follows game time instead of a sound card: Render mixes exactly the frames that the
// seconds given cover, so a run mixes the same output every time.
//
// Every block goes through the MasterBus (headroom, pause fades, the figures: largest
// sample, samples at full scale). Pause holds the output while any reason holds: the
// sounds stop where they are (faded out over a few milliseconds) and go on from there on
// Resume. Main thread only, but for the figures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/MasterBus.h"

namespace engine {

class AudioClip;
namespace detail {
class OpenAlOutput;
class OpenAlVoices;
}  // namespace detail

enum class AudioOutput { Speakers, Silent };

// Why the output is paused; each is held and released on its own.
enum class AudioPause : std::uint8_t { Menu = 1, Advertisement = 2, FocusLost = 4 };

class AudioDevice {
 public:
  using VoiceId = std::uint64_t;
  static constexpr int kSilentRate = 44100;
  // The game's clips' own rate (tools/make_sounds). A Silent output mixed at it does half
  // the work, and its figures (peak, clipped) differ by little: for headless runs that
  // record nothing.
  static constexpr int kClipRate = 22050;

  static AudioDevice& Instance();

  // Opens the output; false, with a logged warning, when there is none. Opening an open
  // device changes nothing. A Silent output mixes at silentRate.
  bool Open(AudioOutput output = AudioOutput::Speakers, int silentRate = kSilentRate);
  // Writes the recording asked for (RecordTo), if any, then closes.
  void Close();
  bool isOpen() const { return voices_ != nullptr; }
  // "loopback" while Silent, SDL's driver ("pulseaudio", "disk", ...) or "openal" while
  // playing; empty while closed.
  std::string driver() const;

  // 0..1, kept while closed. The master volume is the sounds' (everything but music).
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);

  // 0 while closed, for an empty clip, or when the library has no voice left. The voice
  // starts `offset` seconds into the clip (0..its length).
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, const glm::vec3& position,
               double offset = 0);
  void Change(VoiceId id, const VoiceSettings& settings);
  void Move(VoiceId id, const glm::vec3& position);
  void Stop(VoiceId id);
  // Where the sounds are heard from (the camera), in engine coordinates.
  void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);

  void Pause(AudioPause reason);
  void Resume(AudioPause reason);
  bool paused() const { return pauses_ != 0; }

  // Once a frame, after the voices were moved: applies loudness, ends finished voices.
  void Update();
  // Silent output only: mixes `seconds` more of output (nothing while paused).
  void Render(double seconds);

  // Voices sounding now.
  int sounding() const;
  // The figures of the output since it opened (they stay readable after Close).
  float peak() const { return bus_.peak(); }
  long long clipped() const { return bus_.clipped(); }
  long long framesMixed() const { return bus_.frames(); }
  int rate() const;

  // Keeps a copy of the output from now on (the Silent output's recording, and tests').
  void StartCapture() { bus_.StartCapture(); }
  std::vector<float> TakeCapture() { return bus_.TakeCapture(); }
  // On Close, writes what was mixed since to a 16-bit stereo WAV file at this path.
  void RecordTo(std::string path);

 private:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool OpenSpeakers();
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  void MixBlock(float* out, int frames);
  void ApplyPause();
  void WriteRecording(int rate);

  std::unique_ptr<detail::OpenAlOutput> output_;
  std::unique_ptr<detail::OpenAlVoices> voices_;
  MasterBus bus_;
  std::uint32_t sdlDevice_ = 0;
  float masterVolume_ = 1;
  float musicVolume_ = 1;
  std::uint8_t pauses_ = 0;
  std::string recordPath_;
  double pendingFrames_ = 0;  // Silent: the part of a frame not mixed yet
  std::vector<float> block_;

  // Shared with the sound thread.
  struct Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace engine
