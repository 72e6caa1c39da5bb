// The left-handed engine frame mapped to GL: what the camera faces lands in front of
// it, and its right is the screen's right, whichever way it is turned.
#include "engine/render/ViewMath.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Quat.h"
#include "engine/render/Frustum.h"

namespace engine {
namespace {

// Checks the camera mathematics on numbers alone, with no GL context. A ViewCase's camera pose
// becomes a view matrix, which is joined to a fixed projection; Frustum and WorldToViewport are
// then asked about the same point and have to agree. The box cases put whole bounds through the
// same lens, and the last test checks the bounds of a turned and scaled box.
struct ViewCase {
  friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  glm::vec3 cameraPosition;
  glm::vec3 cameraEuler;
  glm::vec3 point;
  // When false, the point is expected behind the camera, and side and vertical are not looked at.
  bool onScreen;
  int side;      // -1 left of centre, 0 centre, 1 right
  int vertical;  // -1 below, 0 centre, 1 above
};

class ViewMapping : public testing::TestWithParam<ViewCase> {};

TEST_P(ViewMapping, LandsWhereTheCameraLooks) {
  const ViewCase& c = GetParam();
  const glm::mat4 view = ViewMatrix(c.cameraPosition, Quat::Euler(c.cameraEuler));
  const glm::mat4 projection = PerspectiveMatrix(60.0f, 16.0f / 9.0f, 0.3f, 100.0f);
  const glm::vec3 v = WorldToViewport(view, projection, c.point);
  EXPECT_EQ(Frustum(projection * view).Contains(c.point), c.onScreen) << c.what;
  if (!c.onScreen) {
    EXPECT_LT(v.z, 0.0f) << c.what << ": behind the camera";
    return;
  }
  EXPECT_GT(v.z, 0.0f) << c.what;
  // The middle of the viewport is 0.5, with a small band round it for rounding. For the point (3,
  // 0, 10) the view's half width is 10 * tan(30 degrees) * 16 / 9 = 10.26, so x is 0.5 + 0.5 * 3 /
  // 10.26 = 0.65, which gives 1.
  auto sideOf = [](float x) { return x > 0.51f ? 1 : (x < 0.49f ? -1 : 0); };
  EXPECT_EQ(sideOf(v.x), c.side) << c.what << ": x = " << v.x;
  EXPECT_EQ(sideOf(v.y), c.vertical) << c.what << ": y = " << v.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewMapping,
    testing::Values(ViewCase{"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, true, 0, 0},
                    ViewCase{"to the right", {0, 0, 0}, {0, 0, 0}, {3, 0, 10}, true, 1, 0},
                    ViewCase{"above", {0, 0, 0}, {0, 0, 0}, {0, 3, 10}, true, 0, 1},
                    ViewCase{"behind", {0, 0, 0}, {0, 0, 0}, {0, 0, -10}, false, 0, 0},
                    ViewCase{"turned right: +X ahead", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, true, 0, 0},
                    ViewCase{"turned right: -Z on the right", {0, 0, 0}, {0, 90, 0}, {10, 0, -3}, true, 1, 0},
                    ViewCase{"looking down from above", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, true, 0, 0},
                    ViewCase{"looking down: +Z at the top", {0, 10, 0}, {90, 0, 0}, {0, 0, 3}, true, 0, 1},
                    ViewCase{"moved camera", {5, 0, 5}, {0, 0, 0}, {4, 0, 15}, true, -1, 0}));

struct BoxCase {
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  // Centre, then half sizes: {0, 0, 100.5} with {1, 1, 1} runs from z = 99.5 to 101.5, across the
  // far plane at 100.
  Bounds box;
  bool inside;
};

class FrustumCulling : public testing::TestWithParam<BoxCase> {};

TEST_P(FrustumCulling, KeepsOnlyBoxesThatReachTheView) {
  const glm::mat4 viewProjection =
      PerspectiveMatrix(60.0f, 16.0f / 9.0f, 0.3f, 100.0f) * ViewMatrix({0, 0, 0}, Quat::Identity());
  EXPECT_EQ(Frustum(viewProjection).Intersects(GetParam().box), GetParam().inside) << GetParam().what;
}

// At depth 10 the view reaches 10.26 to the right, so a box starting at x = 10 is kept and one
// starting at 10.5 is not. Both edge boxes are thin because the view widens with depth: with a
// half depth of 1 the second would reach depth 11, where the edge is at 11.29, and count as
// inside.
INSTANTIATE_TEST_SUITE_P(Cases, FrustumCulling,
                         testing::Values(BoxCase{"ahead", {{0, 0, 20}, {1, 1, 1}}, true},
                                         BoxCase{"behind", {{0, 0, -20}, {1, 1, 1}}, false},
                                         BoxCase{"past the far plane", {{0, 0, 120}, {1, 1, 1}}, false},
                                         BoxCase{"reaching over the far plane", {{0, 0, 100.5f}, {1, 1, 1}}, true},
                                         BoxCase{"round the camera", {{0, 0, 0}, {2, 2, 2}}, true},
                                         BoxCase{"far off to the left", {{-40, 0, 10}, {1, 1, 1}}, false},
                                         BoxCase{"edge poking in from the right", {{11, 0, 10}, {1, 1, 0.1f}}, true},
                                         BoxCase{"just past the right edge", {{11.5f, 0, 10}, {1, 1, 0.1f}}, false},
                                         BoxCase{"high above", {{0, 30, 10}, {1, 1, 1}}, false}));

TEST(Bounds, TransformedHoldsTheTurnedAndScaledBox) {
  const Bounds unit{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
  // The matrices act from right to left: scale, turn, move. Scaling makes the half size 0.5 * 2 =
  // 1 in x and z, and the turn makes it cos 45 + sin 45 = 1.414.
  const glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)) * glm::mat4_cast(Quat::Euler(0, 45, 0)) *
                      glm::scale(glm::mat4(1.0f), glm::vec3(2, 1, 2));
  const Bounds b = unit.Transformed(m);
  EXPECT_NEAR(b.center.x, 1, 1e-5f);
  EXPECT_NEAR(b.center.y, 2, 1e-5f);
  EXPECT_NEAR(b.center.z, 3, 1e-5f);
  EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-5f);  // a 2x2 square turned 45 degrees
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
  EXPECT_NEAR(b.extents.z, std::sqrt(2.0f), 1e-5f);
}

}  // namespace
}  // namespace engine
