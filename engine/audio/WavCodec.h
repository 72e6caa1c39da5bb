#pragma once
// 16-bit PCM WAV files, read and written. Reading treats the bytes as untrusted: every
// chunk is checked against the data actually present, and only mono or stereo 16-bit
// PCM at 8–192 kHz is accepted. Standalone (the sound generator tool links it alone).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PcmSound {
  int sampleRate = 22050;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved by channel
};

class WavCodec {
 public:
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

  // Throws SceneDataError "<name>: <what is wrong>".
  static PcmSound Decode(std::span<const std::uint8_t> bytes, const std::string& name);
  static std::vector<std::uint8_t> Encode(const PcmSound& sound);
};

}  // namespace engine
