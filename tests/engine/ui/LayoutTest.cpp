/*
 * Checks the layout arithmetic from the inside out: a rectangle within its parent, a canvas's
 * scale for a screen, the two combined with a transform's scale, and a camera's mapping from world
 * to screen. The first two use bare components without a world; the others build a UiWorld of 1280
 * by 720. Rectangles and screen points have y growing upwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"

namespace {

using engine::UiRect;
using uitest::Box;
using uitest::UiWorld;

void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& label) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << label;
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << label;
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << label;
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << label;
}

TEST(UiLayout, AnchorsPivotAndSizeWithinTheParent) {
  struct Case {
    const char* label;
    UiRect parent;
    Box box;
    UiRect expected;
  };
  const UiRect wide{{0, 0}, {1000, 500}};
  // The size is the anchors' span of the parent plus sizeDelta, and the pivot sits at the anchored
  // position. For the bar along the top, the width is 1000 - 40 = 960 and the pivot lands at (500,
  // 495), so the rectangle runs from (20, 435) to (980, 495).
  const Case cases[] = {
      {"centred", wide, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {{450, 225}, {550, 275}}},
      {"stretched with a margin", wide, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {{10, 10}, {990, 490}}},
      {"bottom left corner", wide, {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {200, 100}}, {{30, 40}, {230, 140}}},
      {"top right corner", wide, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}}, {{890, 390}, {990, 490}}},
      {"bar along the top", wide, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-40, 60}}, {{20, 435}, {980, 495}}},
      {"parent away from the origin",
       {{100, 200}, {300, 400}},
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}},
       {{175, 275}, {225, 325}}},
  };
  for (const Case& c : cases) {
    engine::RectTransform rect;
    rect.anchorMin = c.box.anchorMin;
    rect.anchorMax = c.box.anchorMax;
    rect.pivot = c.box.pivot;
    rect.anchoredPosition = c.box.position;
    rect.sizeDelta = c.box.size;
    ExpectRect(rect.RectIn(c.parent), c.expected, c.label);
  }
}

TEST(UiLayout, CanvasScalesFromTheReferenceResolution) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  // A match of 0 follows the width and 1 the height. For 1080 by 1080 these give 0.5625 and 1, and
  // halfway gives 0.75, the square root of their product and not their average of 0.78.
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},  {{1280, 720}, 0.0f, 2.0f / 3}, {{1280, 720}, 1.0f, 2.0f / 3},
      {{3840, 2160}, 0.5f, 2.0f},  {{1080, 1080}, 0.0f, 0.5625f}, {{1080, 1080}, 1.0f, 1.0f},
      {{1080, 1080}, 0.5f, 0.75f},
  };
  for (const Case& c : cases) {
    engine::Canvas canvas;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(UiLayout, ScaleActsAboutThePivotAndCarriesToChildren) {
  UiWorld ui({1280, 720});  // canvas scale 2/3
  auto* parent = ui.Panel("Parent", nullptr, UiWorld::At({960, 540}, {300, 300}));
  parent->transform().SetLocalScale({2, 2, 1});
  auto* child = ui.Panel("Child", parent, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {30, 30}});

  // 300 units times the local scale 2 times 2/3 make 400 pixels, centred on (640, 360). The
  // child's 30 units become 40 pixels in the parent's bottom left corner.
  ExpectRect(ui.ui().PlacementOf(*parent)->screen(), {{440, 160}, {840, 560}}, "parent");
  ExpectRect(ui.ui().PlacementOf(*child)->screen(), {{440, 160}, {480, 200}}, "child");

  // The child's pivot is its bottom left corner, so that corner lands on the point and the 40
  // pixel size stays.
  ASSERT_TRUE(child->GetComponent<engine::RectTransform>()->SetScreenPosition({500, 300}));
  ExpectRect(ui.ui().PlacementOf(*child)->screen(), {{500, 300}, {540, 340}}, "child moved to a screen point");

  parent->SetActive(false);
  EXPECT_FALSE(ui.ui().PlacementOf(*child)) << "a hidden element has no placement";
  EXPECT_FALSE(child->GetComponent<engine::RectTransform>()->SetScreenPosition({0, 0}));
}

TEST(UiLayout, WorldPointsMapToScreenPixels) {
  UiWorld ui({1280, 720});
  auto* eye = ui.world.CreateObject("Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  // The point lies straight ahead, so it maps to the middle of the screen, and z carries its
  // distance of 10.
  const glm::vec3 ahead = engine::WorldToScreenPoint(*camera, {0, 0, 10});
  EXPECT_NEAR(ahead.x, 640, 1e-2f);
  EXPECT_NEAR(ahead.y, 360, 1e-2f);
  EXPECT_NEAR(ahead.z, 10, 1e-3f);
  const glm::vec3 rightUp = engine::WorldToScreenPoint(*camera, {1, 1, 10});
  EXPECT_GT(rightUp.x, 640) << "+X is to the right";
  EXPECT_GT(rightUp.y, 360) << "+Y is up, and screen y grows upwards";
}

}  // namespace
