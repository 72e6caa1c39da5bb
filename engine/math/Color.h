/*
 * A plain value type whose arithmetic treats alpha like the other channels and never clamps, so
 * results may leave 0..1. Color::Lerp and the gradient's blending build on these operators, where
 * a difference between two colours is an ordinary intermediate value.
 */
#pragma once
// Linear RGBA colour with float channels, nominally 0..1.
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // A default Color is therefore opaque black, equal to Color::black and not to Color::clear.
  float a = 1.0f;

  // Only declared here, because Color is still incomplete inside its own body; the constexpr
  // definitions follow the struct.
  static const Color white;
  static const Color black;
  static const Color clear;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color gray;

  // Blends all four channels, t clamped to [0, 1].
  static Color Lerp(const Color& from, const Color& to, float t);
  // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view text);

  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  // Channels can go negative, and white - black has alpha 0.
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  // Channel by channel, as when tinting.
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Alpha is scaled too: white * 0.5f is half transparent grey, not opaque grey.
  friend constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(float s, const Color& c) { return c * s; }
  friend constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
  // Exact float comparison, with no tolerance for rounding.
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Green is 0.92 and blue 0.016, so this differs from red + green.
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace engine
