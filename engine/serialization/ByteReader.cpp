/*
 * Decodes integers, strings and characters from a byte span, moving one shared offset forward. The
 * integer reads go through Little, which checks the length before it touches a byte or moves the
 * offset. Multi-byte fields remember where they began, so that an error about their content points
 * there.
 */
#include "engine/serialization/ByteReader.h"

#include "engine/serialization/FormatError.h"

namespace engine::nrbf {

void ByteReader::Fail(const std::string& what) const { FailAt(what, offset_); }

void ByteReader::FailAt(const std::string& what, std::size_t offset) { throw FormatError(what, offset); }

void ByteReader::Need(std::size_t count, const char* what) const {
  if (count > Remaining())
    Fail(std::string("truncated: ") + what + " needs " + std::to_string(count) + " bytes, " +
         std::to_string(Remaining()) + " left");
}

// The lowest byte comes first: 34 12 gives 0x34 | 0x12 << 8 = 0x1234.
std::uint64_t ByteReader::Little(std::size_t count, const char* what) {
  Need(count, what);
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
  offset_ += count;
  return value;
}

std::uint8_t ByteReader::U8(const char* what) { return static_cast<std::uint8_t>(Little(1, what)); }
std::uint16_t ByteReader::U16(const char* what) { return static_cast<std::uint16_t>(Little(2, what)); }
std::uint32_t ByteReader::U32(const char* what) { return static_cast<std::uint32_t>(Little(4, what)); }
std::int32_t ByteReader::I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }
std::uint64_t ByteReader::U64(const char* what) { return Little(8, what); }

std::int32_t ByteReader::Count(const char* what) {
  const std::size_t at = offset_;
  const std::int32_t count = I32(what);
  if (count < 0) FailAt(std::string("negative ") + what + " " + std::to_string(count), at);
  return count;
}

std::string ByteReader::String(const char* what) {
  const std::size_t at = offset_;
  std::uint32_t length = 0;
  // Seven bits per byte, low group first, the top bit meaning that more follow: AC 02 gives 0x2C +
  // (2 << 7) = 300.
  for (int shift = 0;; shift += 7) {
    const std::uint8_t part = U8(what);
    // The fifth byte may add only three bits, which keeps the length within INT32_MAX. It also
    // can't have the top bit set, so the loop ends here at the latest.
    if (shift == 28 && part > 0x07) FailAt(std::string("bad length of ") + what, at);
    length |= std::uint32_t{part & 0x7Fu} << shift;
    if (!(part & 0x80)) break;
  }
  // Checked before the string is built, so a false length can't cause a large allocation.
  Need(length, what);
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  offset_ += length;
  return text;
}

char16_t ByteReader::Char(const char* what) {
  const std::size_t at = offset_;
  const std::uint8_t lead = U8(what);
  if (lead < 0x80) return lead;
  const auto continuation = [&] {
    const std::uint8_t next = U8(what);
    if ((next & 0xC0) != 0x80) FailAt(std::string("bad UTF-8 in ") + what, at);
    return static_cast<char16_t>(next & 0x3F);
  };
  // Leads C0 and C1 are left out because they could only encode values below 0x80, which take one
  // byte.
  if (lead >= 0xC2 && lead <= 0xDF) return static_cast<char16_t>(((lead & 0x1F) << 6) | continuation());
  if (lead >= 0xE0 && lead <= 0xEF) {
    // Read in a statement of its own, since the operands of | have no fixed order of evaluation.
    // E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
    const char16_t high = continuation();
    if (lead == 0xE0 && high < 0x20) FailAt(std::string("bad UTF-8 in ") + what, at);  // overlong
    return static_cast<char16_t>(((lead & 0x0F) << 12) | (high << 6) | continuation());
  }
  // Stray continuation bytes end up here, and so do four-byte leads, whose characters don't fit in
  // one UTF-16 unit.
  FailAt(std::string("bad UTF-8 in ") + what, at);
}

}  // namespace engine::nrbf
