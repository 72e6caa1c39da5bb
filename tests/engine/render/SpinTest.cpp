/*
 * Steps a world through thirty frames and reads the turn back from the object's forward vector,
 * checking that it stays level and in place.
 */
#include "engine/render/Spin.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"

namespace engine {
namespace {

TEST(Spin, TurnsAboutItsUpAxisByGameTime) {
  World world;
  GameObject* coin = world.CreateObject("Coin");
  coin->transform().SetLocalPosition({1, 0.2f, 3});
  coin->AddComponent<Spin>()->degreesPerSecond = 60;
  // 29 turning frames at 60 / 60 = 1 degree each.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);  // the first frame only starts it
  const glm::vec3 forward = coin->transform().rotation() * glm::vec3(0, 0, 1);
  // Yaw from +Z; abs accepts either direction.
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  EXPECT_NEAR(std::abs(yaw), 29.0f, 1.01f) << "half a second at 60 degrees a second";
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << "stays upright";
  EXPECT_EQ(coin->transform().position(), glm::vec3(1, 0.2f, 3)) << "turns in place";
}

}  // namespace
}  // namespace engine
