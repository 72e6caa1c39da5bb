/*
 * Tests colour parsing from hex text, interpolation and arithmetic. Results are compared per
 * channel with a small tolerance, as they come from float calculations.
 */
#include "engine/math/Color.h"

#include <optional>

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(Color, FromHex) {
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  // Six digits give an opaque colour and eight add alpha, so 80 becomes 128 / 255, about 0.502.
  // Letter case does not matter; a missing '#', another length or a non-hex character gives no
  // value.
  const Case cases[] = {
      {"#FF0000", Color::red},
      {"#00ff00", Color::green},
      {"#0000FF80", Color{0, 0, 1, 128 / 255.0f}},
      {"#aBcDeF", Color{0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 1}},
      {"#00000000", Color::clear},
      {"FF0000", std::nullopt},
      {"#FF000", std::nullopt},
      {"#FF00000", std::nullopt},
      {"#FF0000FF0", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#FF00 0", std::nullopt},
      {"#", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = Color::FromHex(c.text);
    // Fatal on mismatch, so the dereference of expected below is reached with both values present.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) ExpectColorNear(*parsed, *c.expected);
  }
}

TEST(Color, LerpClampsAndArithmeticIsPerChannel) {
  const Color from{0, 0.2f, 1, 0};
  const Color to{1, 0.4f, 0, 1};
  // Halfway, green is 0.2 + 0.5 * (0.4 - 0.2) = 0.3. Factors outside 0 to 1 return the nearer end.
  ExpectColorNear(Color::Lerp(from, to, 0.5f), {0.5f, 0.3f, 0.5f, 0.5f});
  ExpectColorNear(Color::Lerp(from, to, 2.0f), to);
  ExpectColorNear(Color::Lerp(from, to, -1.0f), from);

  ExpectColorNear(from + to, {1, 0.6f, 1, 1});
  // Arithmetic does not clamp: blue becomes 0 - 1 = -1 here, and doubling below gives an alpha of
  // 2.
  ExpectColorNear(to - from, {1, 0.2f, -1, 1});
  ExpectColorNear(Color{0.5f, 1, 0.2f, 1} * Color{0.5f, 0.5f, 1, 0.5f}, {0.25f, 0.5f, 0.2f, 0.5f});
  ExpectColorNear(2.0f * to, {2, 0.8f, 0, 2});
  ExpectColorNear(to / 2.0f, {0.5f, 0.2f, 0, 0.5f});
  EXPECT_EQ(Color{}, Color::black);
}

}  // namespace
}  // namespace engine
