/*
 * Converts between WAV bytes and 16-bit samples. Decode walks the chunks in file order, takes the
 * layout from the format chunk and returns at the first data chunk, so later chunks are not looked
 * at. Encode writes one fixed 44-byte header followed by the samples. Both build their values byte
 * by byte, so the result does not depend on the machine's byte order.
 */
#include "engine/audio/WavCodec.h"

#include <cstring>

#include "engine/scene/SceneDataError.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t ReadU32(const std::uint8_t* p) {
  // Each byte is widened before shifting, as a top byte of 128 or more shifted by 24 would not fit
  // a signed int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Writes little-endian values at a cursor into a buffer sized beforehand.
class ByteWriter {
 public:
  // Nothing checks the cursor against the end, so the buffer must already have room for every
  // write.
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  void U16(std::uint16_t v) {
    out_[at_++] = static_cast<std::uint8_t>(v);
    out_[at_++] = static_cast<std::uint8_t>(v >> 8);
  }
  void Tag(const char* tag) {
    std::memcpy(out_.data() + at_, tag, 4);
    at_ += 4;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t at_ = 0;
};

bool TagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

[[noreturn]] void Fail(const std::string& name, const std::string& what) { throw SceneDataError(name + ": " + what); }

}  // namespace

PcmSound WavCodec::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
  // Fail throws, so the code after each failed check is not reached.
  auto fail = [&name](const std::string& what) { Fail(name, what); };
  if (bytes.size() > kMaxFileBytes) fail("sound file too large");
  if (bytes.size() < 12 || !TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE")) fail("not a WAV file");

  PcmSound sound;
  bool haveFormat = false;
  std::size_t at = 12;
  while (true) {
    if (bytes.size() - at < 8) fail(haveFormat ? "no sample data" : "no format chunk");
    const std::uint8_t* header = bytes.data() + at;
    const std::size_t size = ReadU32(header + 4);
    const std::size_t body = at + 8;
    // Compares with what is left instead of adding size to body, so a huge size cannot overflow
    // the sum.
    if (size > bytes.size() - body) fail("truncated chunk");
    const std::uint8_t* p = bytes.data() + body;

    if (TagIs(header, "fmt ")) {
      // The fields read below end at byte 16.
      if (size < 16) fail("format chunk too short");
      std::uint16_t format = ReadU16(p);
      if (format == kFormatExtensible && size >= 26) format = ReadU16(p + 24);  // first two bytes of the sub-format
      const int channels = ReadU16(p + 2);
      const std::uint32_t rate = ReadU32(p + 4);
      const int bits = ReadU16(p + 14);
      if (format != kFormatPcm) fail("not PCM (format " + std::to_string(format) + ")");
      if (bits != 16) fail(std::to_string(bits) + "-bit samples (16-bit needed)");
      if (channels != 1 && channels != 2) fail(std::to_string(channels) + " channels (mono or stereo needed)");
      if (rate < 8000 || rate > 192000) fail("sample rate " + std::to_string(rate) + " out of range");
      sound.channels = channels;
      sound.sampleRate = static_cast<int>(rate);
      haveFormat = true;
    } else if (TagIs(header, "data")) {
      if (!haveFormat) fail("sample data before the format chunk");
      const std::size_t frameBytes = 2u * static_cast<std::size_t>(sound.channels);
      // Dividing first drops an incomplete last frame: 10 bytes of stereo give 2 frames, so 4
      // samples.
      const std::size_t count = size / frameBytes * static_cast<std::size_t>(sound.channels);
      sound.samples.resize(count);
      for (std::size_t i = 0; i < count; ++i) sound.samples[i] = static_cast<std::int16_t>(ReadU16(p + 2 * i));
      return sound;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
    // Keeps at within the data, or the subtraction at the top of the loop would wrap round to a
    // huge number. A last chunk of odd size without its padding byte fails here.
    if (at > bytes.size()) fail("truncated chunk");
  }
}

std::vector<std::uint8_t> WavCodec::Encode(const PcmSound& sound) {
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(sound.channels);
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
  // The header takes 12 bytes for RIFF and WAVE, 24 for the format chunk and 8 for the data
  // chunk's start. 100 mono samples make 200 data bytes and a 244-byte file.
  std::vector<std::uint8_t> out(44 + dataBytes);
  ByteWriter w(out);
  w.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(kFormatPcm);
  w.U16(channels);
  w.U32(rate);
  // Bytes per second: 22050 Hz mono gives 44100.
  w.U32(rate * channels * 2);
  w.U16(static_cast<std::uint16_t>(channels * 2));
  w.U16(16);
  w.Tag("data");
  w.U32(dataBytes);
  for (std::int16_t s : sound.samples) w.U16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine
