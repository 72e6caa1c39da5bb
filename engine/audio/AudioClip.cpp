/*
 * Loads a sound by reading the whole file into memory, then decoding it into samples that callers
 * share read-only.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/scene/DataReader.h"

namespace engine {

AudioClip::AudioClip(std::string name, PcmSound sound) : name_(std::move(name)), sound_(std::move(sound)) {}

std::shared_ptr<const AudioClip> AudioClip::LoadAsset(const std::string& fullPath) {
  const std::string bytes = ReadSceneDataFile(fullPath, WavCodec::kMaxFileBytes);
  // The name drops folder and extension: "sounds/meow.wav" becomes "meow", so equal file names in
  // different folders give equal clip names.
  const std::string name = std::filesystem::path(fullPath).stem().string();
  return std::make_shared<const AudioClip>(
      name, WavCodec::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, fullPath));
}

}  // namespace engine
