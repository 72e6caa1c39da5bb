#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/scene/SceneDataError.h"

namespace engine {

AudioClip::AudioClip(std::string name, PcmSound sound) : name_(std::move(name)), sound_(std::move(sound)) {}

std::shared_ptr<const AudioClip> AudioClip::LoadAsset(const std::string& fullPath) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(fullPath, ec);
  if (ec) throw SceneDataError(fullPath + ": cannot read sound file: " + ec.message());
  if (size > WavCodec::kMaxFileBytes) throw SceneDataError(fullPath + ": sound file too large");
  std::ifstream in(fullPath, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw SceneDataError(fullPath + ": cannot read sound file");
  const std::string name = std::filesystem::path(fullPath).stem().string();
  return std::make_shared<const AudioClip>(name, WavCodec::Decode(bytes, fullPath));
}

}  // namespace engine
