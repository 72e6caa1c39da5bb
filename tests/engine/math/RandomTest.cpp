/*
 * Checks that random draws can be replayed from a seed, stay in their ranges and are spread
 * evenly. The generator's state is shared by the whole process, so the tests call InitState before
 * they rely on a sequence, and the statistical ones use fixed seeds so that they cannot fail by
 * chance from run to run. Named streams hang on the same seed, but each moves on its own.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Draws from the shared unnamed stream and moves it on, so the result depends on every draw since
// the last InitState.
std::vector<float> Draws(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::value());
  return values;
}

TEST(Random, SameSeedReplaysTheSameSequence) {
  Random::InitState(1234);
  const auto first = Draws(64);
  // An integer drawn after the floats shows that the replay holds across both kinds of draw.
  const int firstInt = Random::Range(0, 1000);
  Random::InitState(1234);
  EXPECT_EQ(Draws(64), first);
  EXPECT_EQ(Random::Range(0, 1000), firstInt);

  Random::InitState(1235);
  EXPECT_NE(Draws(64), first);
}

// Whatever compiler built the game: a point's coordinates come from the draws last first.
TEST(Random, PointsTakeTheirCoordinatesInAFixedOrder) {
  // Each seed replays the rejection loop by hand, one draw at a time. The disc is drawn after the
  // ball, so it matches only if the ball used up the same number of draws, rejected points
  // included.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Random::InitState(seed);
    const Vector3 inBall = Random::insideUnitSphere();
    const Vector2 inDisc = Random::insideUnitCircle();
    Random::InitState(seed);
    Vector3 ball;
    do {
      ball.z = Random::Range(-1.0f, 1.0f);
      ball.y = Random::Range(-1.0f, 1.0f);
      ball.x = Random::Range(-1.0f, 1.0f);
    } while (glm::dot(ball, ball) > 1.0f);
    Vector2 disc;
    do {
      disc.y = Random::Range(-1.0f, 1.0f);
      disc.x = Random::Range(-1.0f, 1.0f);
    } while (glm::dot(disc, disc) > 1.0f);
    EXPECT_EQ(inBall, ball) << "seed " << seed;
    EXPECT_EQ(inDisc, disc) << "seed " << seed;
  }
}

TEST(Random, UnseededRunsStartFromTheDefaultSeed) {
  // A fresh process is needed to see the unseeded state, hence the death-test child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child: it draws before any InitState, then seeds with the default and
  // draws again, and reports a match as exit code 0.
  EXPECT_EXIT(
      {
        const auto unseeded = Draws(16);
        Random::InitState(Random::kDefaultSeed);
        std::exit(Draws(16) == unseeded ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Random, IntRangeExcludesTheUpperBound) {
  Random::InitState(7);
  struct Case {
    int a, b;
  };
  for (const Case c : {Case{0, 6}, Case{-3, 2}, Case{10, 11}, Case{-100, -90}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int v = Random::Range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
      ++seen[v];
    }
    // A missing value would make the map smaller than the range; for [-3, 2) it must hold 5
    // entries.
    EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a) << "every value in [" << c.a << ", " << c.b << ") drawn";
    for (const auto& [value, count] : seen)  // roughly even: each within half of its fair share
      EXPECT_GT(count, 5000 / (c.b - c.a) / 2) << value;
  }
}

TEST(Random, IntRangeEdgeCases) {
  Random::InitState(8);
  // An empty or reversed integer range gives back its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, -5), 5);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    // This range is 2^32 - 1 wide, which does not fit in an int, so b - a taken in int would
    // overflow.
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive) << "the full span is used without overflow";
}

TEST(Random, FloatsStayInsideTheirClosedRange) {
  Random::InitState(9);
  const auto values = Draws(100000);
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  EXPECT_GE(*low, 0.0f);
  EXPECT_LE(*high, 1.0f);
  // Of 100000 even draws about 100 fall within 1e-3 of each end, so both ends should be reached.
  EXPECT_LT(*low, 1e-3f);
  EXPECT_GT(*high, 1.0f - 1e-3f);
  double sum = 0;
  for (float v : values) sum += v;
  EXPECT_NEAR(sum / values.size(), 0.5, 0.01);

  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 4.0f);
    // Reversed float bounds still give a value between them, unlike reversed integer bounds.
    const float reversed = Random::Range(3.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, PointsAreUniformInTheirShapes) {
  Random::InitState(10);
  constexpr int kCount = 40000;
  int innerBall = 0;
  int innerDisc = 0;
  Vector3 surfaceMean{0.0f};
  for (int i = 0; i < kCount; ++i) {
    const Vector3 inBall = Random::insideUnitSphere();
    ASSERT_LE(glm::length(inBall), 1.0f + 1e-6f);
    innerBall += glm::length(inBall) < 0.5f;

    const Vector3 onSphere = Random::onUnitSphere();
    ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
    // Directions spread evenly cancel out, so the mean of the points should lie near the centre.
    // For 40000 points its length is typically about 1 / 200 = 0.005, against the 0.02 allowed
    // below.
    surfaceMean += onSphere / float(kCount);

    const Vector2 inDisc = Random::insideUnitCircle();
    ASSERT_LE(glm::length(inDisc), 1.0f + 1e-6f);
    innerDisc += glm::length(inDisc) < 0.5f;
  }
  // Uniform density puts 1/8 of the ball and 1/4 of the disc inside half the radius.
  EXPECT_NEAR(innerBall / double(kCount), 0.125, 0.01);
  EXPECT_NEAR(innerDisc / double(kCount), 0.25, 0.01);
  EXPECT_LT(glm::length(surfaceMean), 0.02f);
}

// Takes the stream by reference so that the draws move the caller's stream; a copy would leave it
// where it was.
std::vector<int> Rolls(RandomStream& stream, int count) {
  std::vector<int> rolls;
  for (int i = 0; i < count; ++i) rolls.push_back(stream.Range(0, 1 << 30));
  return rolls;
}

// A system that draws more or fewer numbers leaves every other system's numbers as they were.
TEST(RandomStreams, DrawsFromOneSystemNeverMoveAnother) {
  Random::InitState(42);
  const auto mice = Rolls(Random::Stream("mice"), 32);
  Random::InitState(42);
  Rolls(Random::Stream("traffic"), 5);
  Random::value();
  EXPECT_EQ(Rolls(Random::Stream("mice"), 32), mice) << "traffic and the unnamed stream drew first";
  EXPECT_NE(Rolls(Random::Stream("traffic"), 32), Rolls(Random::Stream("mice"), 32)) << "each name its own numbers";
}

TEST(RandomStreams, TheRunsSeedRestartsEveryStream) {
  Random::InitState(42);
  const auto first = Rolls(Random::Stream("mice"), 32);
  // Moves the stream further on, so that the second InitState has something to undo.
  Rolls(Random::Stream("mice"), 7);
  Random::InitState(42);
  EXPECT_EQ(Rolls(Random::Stream("mice"), 32), first) << "a stream handed out before the seed was set";
  Random::InitState(43);
  EXPECT_NE(Rolls(Random::Stream("mice"), 32), first);
}

// The unnamed stream is the run's seed's own sequence, as before streams had names (the
// town generator's output depends on it).
TEST(RandomStreams, TheUnnamedStreamIsTheSeedsOwnSequence) {
  Random::InitState(1234);
  std::vector<int> unnamed;
  // The bounds must be those used in Rolls, because the sequences are compared after the draws
  // have been mapped into the range.
  for (int i = 0; i < 16; ++i) unnamed.push_back(Random::Range(0, 1 << 30));
  RandomStream plain(1234);
  EXPECT_EQ(Rolls(plain, 16), unnamed);
}

}  // namespace
}  // namespace engine
