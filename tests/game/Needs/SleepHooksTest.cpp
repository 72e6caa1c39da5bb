// The sleep state's hook that runs the day a hundred times faster while the cat sleeps.
#include <gtest/gtest.h>

#include <memory>

#include "game/cat/SpeedupDayCycle.h"
#include "game/world/DayNightManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace {

class SpeedupDay : public testing::Test {
 protected:
  void SetUp() override { DayNightManager::current = &clock; }
  void TearDown() override { DayNightManager::current = nullptr; }

  DayNightManager clock;
  engine::Animator animator;
  engine::AnimatorState sleeping;
};

TEST_F(SpeedupDay, FasterWhileTheStatePlaysAndBackAfter) {
  clock.speed = 0.5f;
  SpeedupDayCycle hook;
  hook.OnStateEnter(animator, sleeping);
  EXPECT_FLOAT_EQ(clock.speed, 50);
  hook.OnStateExit(animator, sleeping);
  EXPECT_FLOAT_EQ(clock.speed, 0.5f);
}

TEST_F(SpeedupDay, EnteredTwiceRemembersTheFasterSpeed) {
  clock.speed = 0.01f;
  SpeedupDayCycle hook;
  hook.OnStateEnter(animator, sleeping);
  hook.OnStateEnter(animator, sleeping);
  hook.OnStateExit(animator, sleeping);
  EXPECT_FLOAT_EQ(clock.speed, 1);
}

}  // namespace
