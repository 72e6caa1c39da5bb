// The sleep state's hook that runs the day a hundred times faster while the cat sleeps.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateHooks.h"
#include "game/world/DayNightManager.h"

namespace {

// The player's cat, whose scene has a clock.
class SpeedupDay : public testing::Test {
 protected:
  // The world owns the clock, the cat and its components; the fixture only keeps raw pointers,
  // which stay valid as long as world does.
  SpeedupDay() {
    engine::GameObject* clockObject = world.CreateObject("DayNight");
    clockObject->SetActive(false);  // its lighting is not under test
    clock = clockObject->AddComponent<DayNightManager>();
    engine::GameObject* cat = world.CreateObject("Cat");
    animator = cat->AddComponent<engine::Animator>();
    // The hook is handed an animator and nothing else, so the clock has to be reachable through
    // the Player on the same object.
    cat->AddComponent<Player>()->UseDayClock(clock);
  }

  engine::World world;
  DayNightManager* clock = nullptr;
  engine::Animator* animator = nullptr;
  engine::AnimatorState sleeping;
};

// Entering multiplies 0.5 by 100 to give 50, and leaving puts 0.5 back. The hook object keeps the
// old speed between the two calls, so the same instance must get both.
TEST_F(SpeedupDay, FasterWhileTheStatePlaysAndBackAfter) {
  clock->speed = 0.5f;
  SpeedupDayCycle hook;
  hook.OnStateEnter(*animator, sleeping);
  EXPECT_FLOAT_EQ(clock->speed, 50);
  hook.OnStateExit(*animator, sleeping);
  EXPECT_FLOAT_EQ(clock->speed, 0.5f);
}

// The first entry remembers 0.01 and sets 1; the second remembers 1 and sets 100. Leaving
// therefore restores 1, not the 0.01 the day began with.
TEST_F(SpeedupDay, EnteredTwiceRemembersTheFasterSpeed) {
  clock->speed = 0.01f;
  SpeedupDayCycle hook;
  hook.OnStateEnter(*animator, sleeping);
  hook.OnStateEnter(*animator, sleeping);
  hook.OnStateExit(*animator, sleeping);
  EXPECT_FLOAT_EQ(clock->speed, 1);
}

// The rival has an animator but no Player beside it. Leaving is checked as well as entering,
// because a hook that remembered no speed must not write one back.
TEST_F(SpeedupDay, ACatThatIsNotThePlayersLeavesTheDayAlone) {
  clock->speed = 0.5f;
  engine::Animator* other = world.CreateObject("Rival")->AddComponent<engine::Animator>();
  SpeedupDayCycle hook;
  hook.OnStateEnter(*other, sleeping);
  EXPECT_FLOAT_EQ(clock->speed, 0.5f);
  hook.OnStateExit(*other, sleeping);
  EXPECT_FLOAT_EQ(clock->speed, 0.5f);
}

}  // namespace
