#pragma once
// The process's sound output. Closed until Open is called (the windowed game does that);
// while closed nothing sounds and Play hands out no voice, so headless runs are silent
// while audio sources still keep time. Main thread only; the mixing runs on the audio
// thread under the device lock.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioClip;

class AudioDevice {
 public:
  using VoiceId = AudioMixer::VoiceId;

  static AudioDevice& Instance();

  // Opens the default output; false (and a logged warning) when there is none.
  bool Open();
  void Close();
  bool isOpen() const { return device_ != 0; }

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
