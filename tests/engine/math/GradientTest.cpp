/*
 * Checks how a gradient turns its colour keys and its alpha keys into one colour at a time t. Each
 * test fills a Gradient through SetKeys and hands ExpectSamples a table of times and wanted
 * colours, which it evaluates and compares channel by channel. The tables cover absent, single,
 * unsorted and out-of-range keys, and the stepping mode.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectColorNear(const Color& actual, const Color& expected, float t) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << "t=" << t;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << "t=" << t;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << "t=" << t;
  EXPECT_NEAR(actual.a, expected.a, 1e-4f) << "t=" << t;
}

struct Sample {
  float t;
  Color expected;
};

void ExpectSamples(const Gradient& gradient, std::initializer_list<Sample> samples) {
  for (const Sample& s : samples) ExpectColorNear(gradient.Evaluate(s.t), s.expected, s.t);
}

TEST(Gradient, WithoutKeysIsOpaqueWhite) { ExpectSamples(Gradient{}, {{0.0f, Color::white}, {0.7f, Color::white}}); }

TEST(Gradient, SingleKeysAreConstant) {
  Gradient gradient;
  gradient.SetKeys({{Color::red, 0.3f}}, {{0.25f, 0.8f}});
  ExpectSamples(gradient, {{0.0f, {1, 0, 0, 0.25f}}, {0.5f, {1, 0, 0, 0.25f}}, {1.0f, {1, 0, 0, 0.25f}}});
}

TEST(Gradient, BlendsBetweenSortedKeysAndHoldsTheEnds) {
  Gradient gradient;
  // Given out of order; colour alpha is ignored in favour of the alpha keys.
  gradient.SetKeys({{Color::blue, 0.8f}, {Color{1, 0, 0, 0}, 0.2f}, {Color::green, 0.4f}},
                   {{0.0f, 0.0f}, {1.0f, 1.0f}});
  // The red key was given second, so finding its time in front shows that the keys are stored
  // sorted.
  EXPECT_EQ(gradient.colorKeys().front().time, 0.2f);
  // At 0.7 the colour is 0.75 of the way from green (0.4) to blue (0.8), while alpha, keyed at 0
  // and 1, is simply 0.7.
  ExpectSamples(gradient, {
                              {-1.0f, {1, 0, 0, 0}},
                              {0.1f, {1, 0, 0, 0.1f}},
                              {0.2f, {1, 0, 0, 0.2f}},
                              {0.3f, {0.5f, 0.5f, 0, 0.3f}},
                              {0.4f, {0, 1, 0, 0.4f}},
                              {0.7f, {0, 0.25f, 0.75f, 0.7f}},
                              {0.9f, {0, 0, 1, 0.9f}},
                              {2.0f, {0, 0, 1, 1}},
                          });
}

TEST(Gradient, ColourWithoutAlphaKeysIsOpaque) {
  Gradient gradient;
  gradient.SetKeys({{Color::clear, 0.0f}, {Color::white, 1.0f}}, {});
  ExpectSamples(gradient, {{0.5f, {0.5f, 0.5f, 0.5f, 1.0f}}});
}

TEST(Gradient, KeyTimesAreClampedIntoZeroToOne) {
  Gradient gradient;
  gradient.SetKeys({{Color::black, -3.0f}, {Color::white, 5.0f}}, {});
  // With the keys moved to 0 and 1 the middle is 0.5 grey; left at -3 and 5 it would be 3.5 / 8 =
  // 0.4375.
  ExpectSamples(gradient, {{0.5f, {0.5f, 0.5f, 0.5f, 1}}});
}

TEST(Gradient, FixedModeSteps) {
  Gradient gradient;
  gradient.SetKeys({{Color::red, 0.25f}, {Color::green, 0.5f}, {Color::blue, 0.75f}}, {{1.0f, 0.5f}, {0.0f, 1.0f}});
  gradient.SetMode(GradientMode::Fixed);
  // A time takes the first key at or after it: 0.25 is still red, 0.3 is already the green of 0.5.
  ExpectSamples(gradient, {
                              {0.0f, {1, 0, 0, 1}},
                              {0.25f, {1, 0, 0, 1}},
                              {0.3f, {0, 1, 0, 1}},
                              {0.5f, {0, 1, 0, 1}},
                              {0.6f, {0, 0, 1, 0}},
                              {1.0f, {0, 0, 1, 0}},
                          });
}

}  // namespace
}  // namespace engine
