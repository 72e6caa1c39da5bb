/*
 * Turns arbitrary bytes into a quoted word that an error line can print. Quoted walks from the
 * front and at each position doubles a backslash, copies plain ASCII, copies a whole UTF-8
 * character, or escapes a single byte. PrintableSequenceLength decides between the last two.
 */
#include "engine/platform/Quoted.h"

#include <cstdint>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at the start of text for a character
// from U+00A0 on (no C1 control, no surrogate, no overlong form); 0 when there is none.
std::size_t PrintableSequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Needs at least one byte; Quoted calls it only while at is inside the word.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // The least code for each length, indexed by length. The bytes C2 85 decode to 0x85, below 0xA0,
  // so this C1 control is refused and Quoted escapes both bytes.
  static constexpr std::uint32_t kLeast[] = {0, 0, 0xA0, 0x800, 0x10000};
  if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xFu];
}

}  // namespace

std::string Quoted(std::string_view word) {
  std::string out = "'";
  std::size_t at = 0;
  // The limit counts input bytes and is tested between characters, so one that begins at byte 63
  // is still copied whole.
  while (at < word.size() && at < kMaxQuotedBytes) {
    const unsigned char byte = static_cast<unsigned char>(word[at]);
    if (byte == '\\') {
      out += "\\\\";
      ++at;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
      ++at;
    } else if (const std::size_t length = PrintableSequenceLength(word.substr(at)); length > 0) {
      out += word.substr(at, length);
      at += length;
    } else {
      AppendEscaped(out, byte);
      ++at;
    }
  }
  // Exactly 64 plain bytes end with at equal to the size and get no dots; 65 do.
  out += at < word.size() ? "...'" : "'";
  return out;
}

}  // namespace engine
