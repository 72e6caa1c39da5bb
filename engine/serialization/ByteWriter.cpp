/*
 * Appends numbers, strings and characters to a byte buffer in the layout that ByteReader
 * describes.
 */
#include "engine/serialization/ByteWriter.h"

#include <stdexcept>

namespace engine::nrbf {

// Little(0x0102, 2) appends 02 01.
void ByteWriter::Little(std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void ByteWriter::String(std::string_view text) {
  // Keeps the length within 31 bits, so its prefix takes at most five bytes.
  if (text.size() > static_cast<std::size_t>(INT32_MAX))
    throw std::length_error("string longer than the format allows");
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    // Seven bits a byte, lowest first, with the top bit set while more follow: a length of 300
    // becomes AC 02.
    U8(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  U8(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// For example, 0x20AC takes the last branch and becomes E2 82 AC.
void ByteWriter::Char(char16_t unit) {
  if (unit < 0x80) {
    U8(static_cast<std::uint8_t>(unit));
  } else if (unit < 0x800) {
    U8(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
    U8(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
  } else {
    U8(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
    U8(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
    U8(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
  }
}

}  // namespace engine::nrbf
