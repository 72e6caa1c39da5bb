/*
 * Tests the named on-screen buttons and axes behind TouchInput. A name must be registered before
 * it can be fed, and what is fed becomes readable at the next World step.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"

namespace engine {
namespace {

TEST(TouchInput, UnregisteredNamesReadAsNothingAndIgnoreFeeding) {
  World world;
  // The return value reports whether the name is registered, so feeding too early is noticeable
  // but harmless.
  EXPECT_FALSE(TouchInput::PressButton("Jump"));
  EXPECT_FALSE(TouchInput::SetAxisValue("HorizontalJoysitck", 1));
  world.Step(1.0f / 60);
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
  EXPECT_EQ(TouchInput::GetAxis("HorizontalJoysitck"), 0);
}

TEST(TouchInput, AxisValuesApplyAtTheNextFrame) {
  World world;
  TouchInput::RegisterAxis("VerticalJoystick");
  EXPECT_TRUE(TouchInput::SetAxisValue("VerticalJoystick", 0.25f));
  // Two values before one frame: the later one wins, and until the step the axis still reads 0.
  EXPECT_TRUE(TouchInput::SetAxisValue("VerticalJoystick", -0.5f));
  EXPECT_EQ(TouchInput::GetAxis("VerticalJoystick"), 0);
  world.Step(1.0f / 60);
  EXPECT_EQ(TouchInput::GetAxis("VerticalJoystick"), -0.5f);
  world.Step(1.0f / 60);
  EXPECT_EQ(TouchInput::GetAxis("VerticalJoystick"), -0.5f) << "an axis keeps its value until fed again";
}

TEST(TouchInput, NamesLiveWhileAnyControlHasThemRegistered) {
  World world;
  TouchInput::RegisterButton("Attack");  // the on-screen button
  TouchInput::RegisterButton("Attack");  // a game pad
  TouchInput::PressButton("Attack");
  world.Step(1.0f / 60);
  // Registrations are counted. Two minus one leaves the name alive and still held; the second
  // removal drops it without an up event.
  TouchInput::UnregisterButton("Attack");
  world.Step(1.0f / 60);
  EXPECT_TRUE(TouchInput::GetButton("Attack"));

  TouchInput::UnregisterButton("Attack");
  world.Step(1.0f / 60);
  EXPECT_FALSE(TouchInput::GetButton("Attack"));
  EXPECT_FALSE(TouchInput::GetButtonUp("Attack"));

  TouchInput::RegisterButton("Attack");
  world.Step(1.0f / 60);
  EXPECT_FALSE(TouchInput::GetButton("Attack")) << "registered anew, it starts released";
}

}  // namespace
}  // namespace engine
