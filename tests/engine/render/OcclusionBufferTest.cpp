// What big boxes hide: only what cannot show, checked case by case and against sight lines.
#include "engine/render/OcclusionBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Used both for the view matrix and for Begin, which have to describe the same eye.
const glm::vec3 kEye(0, 1.5f, 0);

// The target is a point, not a direction; the default one lies straight ahead of kEye, so the view
// looks level along +Z.
glm::mat4 ViewProjection(const glm::vec3& eye = kEye, const glm::vec3& target = {0, 1.5f, 10}) {
  return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 500.0f) * glm::lookAt(eye, target, {0, 1, 0});
}

// Matrices apply from right to left: a cube of side 1 about the origin is scaled, then turned,
// then moved. The size is therefore in full edge lengths, and in any box's local space its faces
// lie at -0.5 and 0.5.
glm::mat4 BoxAt(const glm::vec3& center, const glm::vec3& size, float yawDegrees = 0) {
  return glm::scale(glm::rotate(glm::translate(glm::mat4(1), center), glm::radians(yawDegrees), {0, 1, 0}), size);
}

// The occluder is built from full sizes but Bounds takes a centre and half sizes, so the 8 by 4 by
// 0.3 wall is {4, 2, 0.15} when written as a thing.
struct HideCase {
  const char* name;
  glm::mat4 occluder;
  Bounds thing;
  bool hidden;
};
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

// Spans x from -4 to 4, y from 0 to 4 and z from 9.85 to 10.15.
const glm::mat4 kWall = BoxAt({0, 2, 10}, {8, 4, 0.3f});

class Hiding : public testing::TestWithParam<HideCase> {};

TEST_P(Hiding, AThingIsHiddenOnlyWhollyBehindTheBox) {
  OcclusionBuffer buffer;
  // Begin sets the view and eye first, then boxes are added, and only then can the buffer be
  // asked.
  buffer.Begin(ViewProjection(), kEye);
  buffer.AddBox(GetParam().occluder);
  EXPECT_EQ(buffer.Hides(GetParam().thing), GetParam().hidden);
}

// The near misses can be checked by proportion. From eye height 1.5 the wall top is 2.5 higher at
// distance 10, so at 15 it covers up to about 1.5 + 2.5 * 1.5 = 5.25, and the thing above it
// starts at 5.5. Sideways the edge at 4 covers up to 6, and the thing beside it starts at 8.5. The
// last case spans z from -5 to 35, on both sides of the eye.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hiding,
    testing::Values(
        HideCase{"BehindTheWall", kWall, {{0, 1, 15}, {0.5f, 0.5f, 0.5f}}, true},
        HideCase{"JustBehindTheWall", kWall, {{0, 1, 10.8f}, {0.5f, 0.5f, 0.5f}}, true},
        HideCase{"FarBehindTheWall", kWall, {{0, 3, 60}, {3, 3, 3}}, true},
        HideCase{"AboveTheWallTop", kWall, {{0, 6, 15}, {0.5f, 0.5f, 0.5f}}, false},
        HideCase{"BesideTheWall", kWall, {{9, 1, 15}, {0.5f, 0.5f, 0.5f}}, false},
        HideCase{"InFront", kWall, {{0, 1, 8}, {0.5f, 0.5f, 0.5f}}, false},
        HideCase{"ThroughTheWall", kWall, {{0, 1, 10}, {0.5f, 0.5f, 0.5f}}, false},
        HideCase{"TheWallItself", kWall, Bounds{{0, 2, 10}, {4, 2, 0.15f}}, false},
        HideCase{"BehindATurnedWall", BoxAt({0, 2, 10}, {8, 4, 0.3f}, 45), {{0, 1, 16}, {0.5f, 0.5f, 0.5f}}, true},
        HideCase{"BesideATurnedWall", BoxAt({0, 2, 10}, {8, 4, 0.3f}, 45), {{9, 1, 16}, {0.5f, 0.5f, 0.5f}}, false},
        HideCase{"BehindTheEye", kWall, {{0, 1, -15}, {0.5f, 0.5f, 0.5f}}, false},
        HideCase{"BoxAroundTheEye", BoxAt(kEye, {20, 20, 20}), {{0, 1, 15}, {0.5f, 0.5f, 0.5f}}, false},
        HideCase{"ReachingBehindTheEye", kWall, {{0, 1, 15}, {0.5f, 0.5f, 20}}, false}));

// The thing asked about is the one the wall hides in the first case above, so only the second
// Begin can account for the different answer.
TEST(OcclusionBuffer, BeginForgetsTheBoxes) {
  OcclusionBuffer buffer;
  buffer.Begin(ViewProjection(), kEye);
  buffer.AddBox(kWall);
  buffer.Begin(ViewProjection(), kEye);
  EXPECT_FALSE(buffer.Hides({{0, 1, 15}, {0.5f, 0.5f, 0.5f}}));
}

// Whether the sight line from eye to point passes through the box before it reaches point.
bool SightLineMeetsBoxBefore(const glm::mat4& box, const glm::vec3& eye, const glm::vec3& point) {
  // In local space the box is the cube from -0.5 to 0.5 whatever its size and turn. The mapping is
  // affine, so fractions along the line are kept: 0 is the eye and 1 is the point.
  const glm::mat4 toLocal = glm::inverse(box);
  const glm::vec3 from(toLocal * glm::vec4(eye, 1)), to(toLocal * glm::vec4(point, 1));
  const glm::vec3 along = to - from;
  float enter = 0.0f, leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    // A line parallel to this pair of faces never crosses them, and dividing by its near-zero step
    // would be meaningless. It either runs outside them and misses the box, or leaves the range as
    // it is.
    if (std::abs(along[axis]) < 1e-9f) {
      if (std::abs(from[axis]) > 0.5f) return false;
      continue;
    }
    // Where the line crosses the two faces of this axis. Going from -2 to 2 it enters at 1.5 / 4 =
    // 0.375 and leaves at 2.5 / 4 = 0.625; going the other way the two come out reversed, hence
    // the swap.
    float t0 = (-0.5f - from[axis]) / along[axis], t1 = (0.5f - from[axis]) / along[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0), leave = std::min(leave, t1);
  }
  // The line is inside the box only where the ranges of all three axes overlap. Entering at the
  // very end means the box is met at the point itself, which does not block the view of it.
  return enter <= leave && enter < 0.999f;
}

// Random walls and things about a street: whatever the buffer calls hidden, every sight
// line to points in view all over the thing's box passes through a wall first.
TEST(OcclusionBuffer, WhatItHidesNoSightLineReaches) {
  // The fixed seed gives the same scenes on every run, so a reported scene and thing number can be
  // found again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int hiddenThings = 0;
  for (int scene = 0; scene < 60; ++scene) {
    const glm::vec3 eye(unit(random) * 4 - 2, 0.5f + unit(random) * 6, unit(random) * 4 - 2);
    const glm::vec3 target(unit(random) * 20 - 10, unit(random) * 3, 20 + unit(random) * 10);
    const glm::mat4 viewProjection = ViewProjection(eye, target);
    OcclusionBuffer buffer;
    buffer.Begin(viewProjection, eye);
    std::vector<glm::mat4> walls;
    for (int w = 0; w < 6; ++w) {
      walls.push_back(BoxAt({unit(random) * 30 - 15, 2 + unit(random) * 3, 6 + unit(random) * 20},
                            {2 + unit(random) * 10, 2 + unit(random) * 8, 0.2f + unit(random) * 6},
                            unit(random) * 180));
      buffer.AddBox(walls.back());
    }
    for (int t = 0; t < 40; ++t) {
      // Things start at depth 8, among walls centred at depths from 6 to 26, so some stand in
      // front of walls or inside them.
      const Bounds thing{{unit(random) * 40 - 20, unit(random) * 6, 8 + unit(random) * 40},
                         {0.2f + unit(random) * 2, 0.2f + unit(random) * 2, 0.2f + unit(random) * 2}};
      if (!buffer.Hides(thing)) continue;
      ++hiddenThings;
      for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
          for (int k = 0; k <= 4; ++k) {
            // Five steps per axis give 125 points, from one corner of the box (0) to the opposite
            // one (4), with faces and inside included.
            const glm::vec3 point = thing.min() + thing.size() * glm::vec3(i, j, k) / 4.0f;
            const glm::vec4 clip = viewProjection * glm::vec4(point, 1);
            // Points behind the eye are skipped here too: their w is negative, and an absolute
            // value is always greater than that.
            if (std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) continue;  // out of view: drawn or not, unseen
            // One wall is enough for each point, but different points may be blocked by different
            // walls, so walls may hide a thing together.
            const bool blocked = std::any_of(walls.begin(), walls.end(), [&](const glm::mat4& wall) {
              return SightLineMeetsBoxBefore(wall, eye, point);
            });
            ASSERT_TRUE(blocked) << "scene " << scene << ", thing " << t << ": a point of a hidden thing is in sight";
          }
    }
  }
  // A buffer that hid nothing would pass the loop untested. Of the 60 * 40 = 2400 things tried,
  // more than 100 must be hidden.
  EXPECT_GT(hiddenThings, 100) << "the walls hide a fair share of what lies behind them";
}

}  // namespace
}  // namespace engine
