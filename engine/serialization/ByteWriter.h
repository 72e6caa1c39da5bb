/*
 * Collects a message in a byte vector that grows with each write. The fixed-width writes above one
 * byte share Little, and Take hands the finished bytes over.
 */
#pragma once
// Little-endian writes into a growing message; the counterpart of ByteReader.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {

class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) { Little(value, 2); }
  void I32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
  void U32(std::uint32_t value) { Little(value, 4); }
  void U64(std::uint64_t value) { Little(value, 8); }
  void String(std::string_view text);
  void Char(char16_t unit);

  std::size_t Size() const { return bytes_.size(); }
  // Moves the buffer out without a copy, so call it last, after any use of Size.
  std::vector<unsigned char> Take() { return std::move(bytes_); }

 private:
  void Little(std::uint64_t value, int count);

  std::vector<unsigned char> bytes_;
};

}  // namespace engine::nrbf
