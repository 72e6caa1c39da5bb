#pragma once
// Mixes the playing voices into interleaved stereo float frames at the output rate,
// resampling each clip linearly by its rate and pitch. Not thread-safe: the device
// calls it under its audio lock.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

class AudioMixer {
 public:
  using VoiceId = std::uint64_t;

  explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}

  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
  void Change(VoiceId id, float volume, float pitch, bool loop);
  void Stop(VoiceId id);
  // Still sounding (a voice that is not looping ends at the clip's end).
  bool IsPlaying(VoiceId id) const;

  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  // Overwrites out[0 .. 2 * frames) with the mix, clipped to [-1, 1].
  void Mix(float* out, int frames);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in clip frames
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool finished = false;
  };
  Voice* Find(VoiceId id);
  void MixVoice(Voice& voice, float* out, int frames) const;

  int outputRate_;
  float masterVolume_ = 1;
  VoiceId nextId_ = 1;
  std::vector<Voice> voices_;
};

}  // namespace engine
