/*
 * Drives tweens by stepping a World in fixed frames and compares the values they set with results
 * worked out by hand. A tween is started through the static functions of Tween, advanced by the
 * world's steps and watched through the returned handle, its target and a count of completions.
 * The World must exist before a tween is started, as no call is given one. The tests cover easing,
 * delay, loops, killing and the loss of a target.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// A power of two, so frame times add up exactly.
constexpr float kDt = 1.0f / 64;

// Turns seconds into whole frames, rounding to the nearest: 0.5 s is 32 steps.
void StepFor(World& world, float seconds) {
  for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Step(kDt);
}

// The tween's callbacks hold a pointer to this object, so it must stay where it is and outlive the
// tween.
struct FloatTween {
  float value = 0;
  int completions = 0;
  Tween Start(float to, float duration) {
    return Tween::ToFloat([this] { return value; }, [this](float v) { value = v; }, to, duration).OnComplete([this] {
      ++completions;
    });
  }
};

TEST(Tween, SineInOutFollowsItsCurveFrameByFrameAndCompletesOnce) {
  World world;
  FloatTween t;
  t.value = 2;
  t.Start(12, 1.0f).SetEase(Ease::InOutSine);
  for (int frame = 1; frame <= 64; ++frame) {
    world.Step(kDt);
    const float progress = static_cast<float>(frame) * kDt;
    // Half a cosine wave from 2 to 12: at frame 32 the cosine is 0 and the value is 2 + 10 / 2 =
    // 7.
    const float expected = 2 + 10 * (1 - std::cos(std::numbers::pi_v<float> * progress)) / 2;
    ASSERT_NEAR(t.value, expected, 1e-4) << "frame " << frame;
  }
  // Runs on past the end to show that the value rests exactly on the target and completion is not
  // reported again.
  StepFor(world, 0.5f);
  EXPECT_EQ(t.value, 12);
  EXPECT_EQ(t.completions, 1);
  EXPECT_EQ(world.Get<TweenRunner>().activeCount(), 0);
}

TEST(Tween, DefaultsToOutQuadAndReadsTheStartValueWhenTheDelayEnds) {
  World world;
  FloatTween t;
  Tween handle = t.Start(10, 1.0f).SetDelay(0.5f);
  t.value = 4;  // changed after the call, before the tween starts
  StepFor(world, 0.5f);
  EXPECT_EQ(t.value, 4);
  StepFor(world, 0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so the value is 8.5. Had the start been read at
  // the call, it would be 7.5.
  EXPECT_NEAR(t.value, 4 + 6 * 0.75f, 1e-4) << "OutQuad is 3/4 of the way at half time";
  EXPECT_TRUE(handle.isActive());
}

TEST(Tween, OneMadeDuringAFrameFirstMovesInTheNext) {
  struct Pulse final : Component {
    float value = 0;
    void Start() override {
      Tween::ToFloat([this] { return value; }, [this](float v) { value = v; }, 1, 1.0f, this).SetEase(Ease::Linear);
    }
  };
  World world;
  auto* pulse = world.CreateObject("Pulse")->AddComponent<Pulse>();
  world.Step(kDt);  // Start runs and the tween begins
  EXPECT_EQ(pulse->value, 0);
  StepFor(world, 0.5f);
  // 32 frames after the first give 0.5. A tween that had already moved in the frame of its
  // creation would be at 33/64, outside the tolerance.
  EXPECT_NEAR(pulse->value, 0.5f, 1e-4);
}

// Divide the time by 0.5 to get the plays. At 2.875 s a yoyo has done 5.75: five are over, and the
// sixth runs back from 2 and is three quarters through, giving 1.25. The finite cases are read at
// 4 s, well after their end, to show that the scale stays put.
TEST(Tween, LoopsRestartOrGoBackAndForth) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float at;        // seconds after the start; each play takes 0.5 s
    float expected;  // scale, tweened linearly from 1 to 2
    bool active;
  };
  const Case cases[] = {
      {"endless yoyo, after four plays", -1, LoopType::Yoyo, 2.0f, 1.0f, true},
      {"endless yoyo, going out", -1, LoopType::Yoyo, 2.25f, 1.5f, true},
      {"endless yoyo, at the far end", -1, LoopType::Yoyo, 2.5f, 2.0f, true},
      {"endless yoyo, coming back", -1, LoopType::Yoyo, 2.875f, 1.25f, true},
      {"endless restart", -1, LoopType::Restart, 2.125f, 1.25f, true},
      {"three restarts end at the target", 3, LoopType::Restart, 4.0f, 2.0f, false},
      {"two yoyo plays end at the start", 2, LoopType::Yoyo, 4.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject* button = world.CreateObject("Button");
    int completions = 0;
    Tween handle = Tween::Scale(button->transform(), glm::vec3(2.0f), 0.5f)
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnComplete([&] { ++completions; });
    StepFor(world, c.at);
    const glm::vec3 scale = button->transform().localScale();
    EXPECT_NEAR(scale.x, c.expected, 1e-4);
    EXPECT_NEAR(scale.z, c.expected, 1e-4);
    EXPECT_EQ(handle.isActive(), c.active);
    // Completion belongs to the whole tween, so an endless one reports none however many plays it
    // has finished.
    EXPECT_EQ(completions, c.active ? 0 : 1);
  }
}

TEST(Tween, KillLeavesTheValueOrCompletesIt) {
  World world;
  FloatTween stopped;
  Tween a = stopped.Start(10, 1.0f).SetEase(Ease::Linear);
  FloatTween completed;
  Tween b = completed.Start(10, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  StepFor(world, 0.5f);
  ASSERT_NEAR(stopped.value, 5, 1e-4);

  a.Kill();
  // An endless tween has no end of its own to jump to, so completing it means the target value,
  // 10, and one call of OnComplete.
  b.Kill(true);
  EXPECT_EQ(completed.value, 10) << "completing an endless tween sets its target";
  EXPECT_EQ(completed.completions, 1);
  StepFor(world, 1.0f);
  EXPECT_NEAR(stopped.value, 5, 1e-4);
  EXPECT_EQ(stopped.completions, 0);
  EXPECT_EQ(completed.completions, 1);
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  a.Kill(true);  // a dead handle does nothing
  EXPECT_NEAR(stopped.value, 5, 1e-4);
}

// The pulse of an interface button: killed on its element, then eased back.
TEST(Tween, KillTweensOfStopsOnlyThatTargetsTweens) {
  // The colour is declared in the base, so &Tint::color is a pointer to a member of Graphic.
  // Tween::Member has to accept it together with a Tint.
  struct Graphic : Component {
    Color color = Color::black;
  };
  struct Tint final : Graphic {};
  World world;
  GameObject* button = world.CreateObject("Button");
  Tint* tint = button->AddComponent<Tint>();
  GameObject* other = world.CreateObject("Other");
  Tween pulse =
      Tween::Scale(button->transform(), glm::vec3(2.0f), 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Tween fade = Tween::Member(*tint, &Tint::color, Color::white, 1.0f).SetEase(Ease::Linear);
  Tween unrelated = Tween::Scale(other->transform(), glm::vec3(3.0f), 1.0f);
  StepFor(world, 0.75f);
  // 0.75 s is one and a half plays: out to 2, then halfway back.
  ASSERT_NEAR(button->transform().localScale().y, 1.5f, 1e-4);

  EXPECT_EQ(Tween::KillTweensOf(button->transform()), 1);
  EXPECT_FALSE(pulse.isActive());
  EXPECT_TRUE(fade.isActive()) << "the colour belongs to another target";
  EXPECT_TRUE(unrelated.isActive());
  Tween::Scale(button->transform(), glm::vec3(1.0f), 0.25f).SetEase(Ease::Linear);
  StepFor(world, 0.125f);
  // From 1.5 to 1, half done after 0.125 s. The fade ran on meanwhile and stands at 0.75 + 0.125 =
  // 0.875.
  EXPECT_NEAR(button->transform().localScale().y, 1.25f, 1e-4) << "eases back from where the pulse stopped";
  EXPECT_NEAR(tint->color.g, 0.875f, 1e-4);

  int completions = 0;
  fade.OnComplete([&] { ++completions; });
  EXPECT_EQ(Tween::KillTweensOf(*tint, true), 1);
  EXPECT_EQ(tint->color, Color::white);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::KillTweensOf(*tint), 0);
}

TEST(Tween, DiesSilentlyWithItsTarget) {
  World world;
  GameObject* badge = world.CreateObject("Badge");
  struct Tint final : Component {
    Color color = Color::white;
  };
  Tint* tint = badge->AddComponent<Tint>();
  int completions = 0;
  Tween scale = Tween::Scale(badge->transform(), glm::vec3(3.0f), 1.0f).OnComplete([&] { ++completions; });
  Tween colour = Tween::Member(*tint, &Tint::color, Color::red, 1.0f).OnComplete([&] { ++completions; });
  StepFor(world, 0.25f);
  world.Destroy(badge);
  // Steps well beyond the one second both tweens would have taken, so a completion that was merely
  // late would be counted too.
  StepFor(world, 2.0f);
  EXPECT_FALSE(scale.isActive());
  EXPECT_FALSE(colour.isActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(world.Get<TweenRunner>().activeCount(), 0);
}

}  // namespace
}  // namespace engine
