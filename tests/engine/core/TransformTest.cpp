#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quat.h"

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ChildFollowsParentPose) {
  engine::World world;
  auto* parent = world.CreateObject("P");
  auto* child = world.CreateObject("C", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(engine::Quat::Euler(0, 90, 0));
  ExpectNear(child->transform().position(), {11, 0, 0});  // forward of a parent turned right is +X
  ExpectNear(child->transform().forward(), {1, 0, 0});
  parent->transform().SetLocalScale(glm::vec3(2));
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalValues) {
  engine::World world;
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B");
  auto* c = world.CreateObject("C");
  a->transform().SetPosition({5, 0, 0});
  c->transform().SetPosition({1, 2, 3});
  c->transform().SetParent(&a->transform(), true);
  ExpectNear(c->transform().position(), {1, 2, 3});
  ExpectNear(c->transform().localPosition(), {-4, 2, 3});
  c->transform().SetParent(&b->transform(), false);
  ExpectNear(c->transform().localPosition(), {-4, 2, 3});
  EXPECT_EQ(b->transform().Find("C"), &c->transform());
  EXPECT_EQ(a->transform().childCount(), 0);

  b->transform().SetParent(&c->transform());  // would be a cycle: refused
  EXPECT_EQ(b->transform().parent(), nullptr);
}

TEST(Transform, PoseVersionChangesWithAncestors) {
  engine::World world;
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B", &a->transform());
  const auto before = b->transform().poseVersion();
  a->transform().SetPosition({1, 0, 0});
  EXPECT_NE(b->transform().poseVersion(), before);
}

}  // namespace
