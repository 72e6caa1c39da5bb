/*
 * Checks how a transform derives its world pose from its parents, what reparenting preserves, and
 * that pose versions notice changes further up. Expected positions are simple enough to follow by
 * hand. One test builds a very long chain and reads it on a thread with little stack, so that a
 * walk that calls itself once per level would crash.
 */
#include <pthread.h>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quat.h"

namespace {

// Compares by component with a small tolerance, since rotations leave rounding errors.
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
  // The child's offset (0, 0, 1) turns into (1, 0, 0) and is added to the parent's 10.
  ExpectNear(child->transform().position(), {11, 0, 0});  // forward of a parent turned right is +X
  ExpectNear(child->transform().forward(), {1, 0, 0});
  parent->transform().SetLocalScale(glm::vec3(2));
  // The scale doubles the offset to 2, so x becomes 12.
  ExpectNear(child->transform().position(), {12, 0, 0});
  // The way back: 12 - 10 = 2 along x, turned back to z and halved gives 1.
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalValues) {
  engine::World world;
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B");
  auto* c = world.CreateObject("C");
  a->transform().SetPosition({5, 0, 0});
  c->transform().SetPosition({1, 2, 3});
  // Keeping the world pose changes the local one: 1 - 5 = -4 in x.
  c->transform().SetParent(&a->transform(), true);
  ExpectNear(c->transform().position(), {1, 2, 3});
  ExpectNear(c->transform().localPosition(), {-4, 2, 3});
  // With false the local values stay as they are and the world pose may jump.
  c->transform().SetParent(&b->transform(), false);
  ExpectNear(c->transform().localPosition(), {-4, 2, 3});
  EXPECT_EQ(b->transform().Find("C"), &c->transform());
  EXPECT_EQ(a->transform().childCount(), 0);

  b->transform().SetParent(&c->transform());  // would be a cycle: refused
  EXPECT_EQ(b->transform().parent(), nullptr);
}

// Runs fn on a thread with a small stack.
template <class Fn>
void OnSmallStack(Fn fn) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // Spread over 5000 levels, 64 KiB leaves about 13 bytes per level, too little for a stack frame
  // each.
  pthread_attr_setstacksize(&attr, 64 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* f) -> void* {
                  (*static_cast<Fn*>(f))();
                  return nullptr;
                },
                &fn),
            0);
  // fn and what it captures live on the caller's stack, so the thread has to finish before this
  // returns. The join also makes its results visible here.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// A chain long enough that a walk by recursion would run out of a small stack.
TEST(Transform, DeepChainsMoveWithoutRecursion) {
  engine::World world;
  constexpr int kDepth = 5000;
  engine::Transform* root = &world.CreateObject("Root")->transform();
  engine::Transform* leaf = root;
  for (int i = 0; i < kDepth; ++i) {
    // Each link hangs below the previous one and adds 1 in y, so the leaf ends up at y = 5000.
    leaf = &world.CreateObject("Link", leaf)->transform();
    leaf->SetLocalPosition({0, 1, 0});
  }
  glm::vec3 before{0.0f};
  glm::vec3 after{0.0f};
  unsigned long long versionBefore = 0;
  unsigned long long versionAfter = 0;
  OnSmallStack([&] {
    before = leaf->position();
    versionBefore = leaf->poseVersion();
    // Makes the leaf's pose stale from the far end of the chain; the next read has to work through
    // all levels again.
    root->SetPosition({2, 0, 0});
    after = leaf->position();
    versionAfter = leaf->poseVersion();
  });
  EXPECT_FLOAT_EQ(before.y, static_cast<float>(kDepth));
  EXPECT_FLOAT_EQ(after.x, 2.0f);
  EXPECT_NE(versionAfter, versionBefore);
}

TEST(Transform, PoseVersionChangesWithAncestors) {
  engine::World world;
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B", &a->transform());
  const auto before = b->transform().poseVersion();
  a->transform().SetPosition({1, 0, 0});
  // No pose was read in between: asking for the version is enough to notice the parent's move.
  EXPECT_NE(b->transform().poseVersion(), before);
}

}  // namespace
