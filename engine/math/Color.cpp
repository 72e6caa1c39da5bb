/*
 * Blends colours and parses hex text into them; parsing is all or nothing, so one bad digit
 * rejects the whole string.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Reads the two hex digits at text[at] as a 0..1 channel.
std::optional<float> HexChannel(std::string_view text, std::size_t at) {
  const auto high = HexDigit(text[at]);
  const auto low = HexDigit(text[at + 1]);
  if (!high || !low) return std::nullopt;
  // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502; "FF" gives exactly 1.
  return static_cast<float>(*high * 16 + *low) / 255.0f;
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) { return from + (to - from) * Mathf::Clamp01(t); }

std::optional<Color> Color::FromHex(std::string_view text) {
  // Checking the length first keeps text[0] and the digit pairs at 1, 3, 5 and 7 within the text.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  const auto r = HexChannel(text, 1);
  const auto g = HexChannel(text, 3);
  const auto b = HexChannel(text, 5);
  const auto a = text.size() == 9 ? HexChannel(text, 7) : std::optional<float>(1.0f);
  if (!r || !g || !b || !a) return std::nullopt;
  return Color{*r, *g, *b, *a};
}

}  // namespace engine
