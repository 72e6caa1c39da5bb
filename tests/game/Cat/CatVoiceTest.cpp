// The idle meow: a chance per second of game time, the same at any frame rate.
#include <cmath>
#include <ostream>

#include "CatFixture.h"

namespace cattest {
namespace {

// Steps a cat through a set span of game time and compares how many idle meows it counted with the
// number its rate predicts, once for each frame rate in the table. A second test keeps forward
// input on throughout and expects no meow at all.
struct FrameRateCase {
  const char* name;
  float fps;
};
void PrintTo(const FrameRateCase& c, std::ostream* os) { *os << c.name; }

class IdleVoice : public CatWorld, public testing::WithParamInterface<FrameRateCase> {};

TEST_P(IdleVoice, MeowsAsOftenAtAnyFrameRate) {
  // Static, so the clip is loaded once and shared by the three rows.
  static const auto meow = engine::AudioClip::LoadAsset(std::string(TOWNCAT_ASSETS_DIR) + "/sounds/meow.wav");
  cat->voiceSource = Sound(&cat->gameObject(), "Voice", meow);
  cat->idleVoiceRate = 0.5f;
  const float minutes = 4;
  const float dt = 1.0f / GetParam().fps;
  // Rounded, because a float quotient just under a whole number would lose a step when cut: 240 s
  // is 7200 steps at 30 fps and 34560 at 144.
  for (int i = 0, n = static_cast<int>(std::lround(minutes * 60 / dt)); i < n; ++i) {
    cat->ApplyInput(0, 0, false, false, false);
    world.Step(dt);
  }
  // Waits of 1 / rate on average, each followed by the clip: 60 / (2 + 0.75) a minute.
  const float expected = 60 / (1 / cat->idleVoiceRate + meow->length());
  // Waits are random, so a quarter either way is allowed: about 21.8 a minute, give or take 5.5.
  EXPECT_NEAR(static_cast<float>(cat->IdleVoices()) / minutes, expected, 0.25f * expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IdleVoice,
                         testing::Values(FrameRateCase{"Fps30", 30}, FrameRateCase{"Fps60", 60},
                                         FrameRateCase{"Fps144", 144}),
                         kCaseName);

TEST_F(CatWorld, AWalkingCatDoesNotMeow) {
  static const auto meow = engine::AudioClip::LoadAsset(std::string(TOWNCAT_ASSETS_DIR) + "/sounds/meow.wav");
  cat->voiceSource = Sound(&cat->gameObject(), "Voice", meow);
  cat->idleVoiceRate = 5;
  for (int i = 0; i < 200; ++i) {
    cat->ApplyInput(0, 1, false, false, false);
    Step();
  }
  EXPECT_EQ(cat->IdleVoices(), 0);
}

}  // namespace
}  // namespace cattest
