#pragma once
// Little-endian reads from a message in memory. Every read checks that the bytes are
// there and otherwise throws FormatError naming the field and the offset.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

  // `what` names the field in the message of a truncation ("object id").
  std::uint8_t U8(const char* what);
  std::uint16_t U16(const char* what);
  std::int32_t I32(const char* what);
  std::uint32_t U32(const char* what);
  std::uint64_t U64(const char* what);
  // A count or length: not negative.
  std::int32_t Count(const char* what);
  // A length-prefixed UTF-8 string (7-bit encoded length, at most 5 bytes).
  std::string String(const char* what);
  // One UTF-16 unit sent as UTF-8.
  char16_t Char(const char* what);

  [[noreturn]] void Fail(const std::string& what) const;
  [[noreturn]] static void FailAt(const std::string& what, std::size_t offset);

 private:
  void Need(std::size_t count, const char* what) const;
  std::uint64_t Little(std::size_t count, const char* what);

  std::span<const unsigned char> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace engine::nrbf
