#pragma once
// A short sound held in memory: 16-bit PCM samples, mono or stereo. Loaded as a scene
// asset from a WAV file ({"asset": "sounds/meow.wav"}).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavCodec.h"

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, PcmSound sound);

  // Throws SceneDataError naming the file when it is missing, unreadable or not 16-bit PCM.
  static std::shared_ptr<const AudioClip> LoadAsset(const std::string& fullPath);

  const std::string& name() const { return name_; }
  int frequency() const { return sound_.sampleRate; }
  int channels() const { return sound_.channels; }
  // Sample frames (one sample per channel each).
  std::size_t frames() const { return sound_.samples.size() / static_cast<std::size_t>(sound_.channels); }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sound_.sampleRate); }
  const std::vector<std::int16_t>& samples() const { return sound_.samples; }

 private:
  std::string name_;
  PcmSound sound_;
};

}  // namespace engine
