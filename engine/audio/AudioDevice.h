#pragma once
// The process's sound output through SDL audio. Closed until Open is called; while closed
// nothing is mixed and Play hands out no voice, yet audio sources still keep time. A
// headless run opens it Silent (SDL's dummy driver: mixed, then thrown away), so it runs
// the same code as the window without a sound card. Main thread only; the mixing runs on
// the audio thread under the device lock.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioClip;

enum class AudioOutput { Speakers, Silent };

class AudioDevice {
 public:
  using VoiceId = AudioMixer::VoiceId;

  static AudioDevice& Instance();

  // Opens the default output (or the dummy one); false, with a logged warning, when there
  // is none. Opening an open device changes nothing.
  bool Open(AudioOutput output = AudioOutput::Speakers);
  void Close();
  bool isOpen() const { return device_ != 0; }
  // SDL's name of the driver in use ("dummy", "pulseaudio", ...); empty while closed.
  std::string driver() const;

  // 0..1 over every voice; kept while closed.
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  // 0 while closed.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
  void Change(VoiceId id, float volume, float pitch, bool loop);
  void Stop(VoiceId id);

 private:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  std::unique_ptr<AudioMixer> mixer_;
  float masterVolume_ = 1;
};

}  // namespace engine
