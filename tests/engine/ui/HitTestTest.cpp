/*
 * Lays out one screen of overlapping elements in separate clusters, then probes it with points and
 * compares the name of the element hit. Each cluster puts something that must not catch the
 * pointer over something that may, or over nothing. The layout stays fixed while the table runs;
 * the overlay canvas is disabled only afterwards, because that changes the answers.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using uitest::UiWorld;

TEST(UiHitTest, TopmostCatchingElementWins) {
  UiWorld ui;
  // A second canvas enabled first but sorted above the fixture's one.
  auto* overlayObject = ui.world.CreateObject("Overlay");
  // At (100, 1000) both OverlayPanel and UnderOverlay are present and the higher order wins; (180,
  // 1079) is past the overlay's edge at x 150, so the lower canvas answers.
  overlayObject->AddComponent<engine::Canvas>()->sortingOrder = 1;
  ui.Panel("OverlayPanel", overlayObject, UiWorld::At({100, 1000}, {100, 100}));
  ui.Panel("UnderOverlay", nullptr, UiWorld::At({100, 1000}, {200, 200}));

  auto* back = ui.Panel("Back", nullptr, UiWorld::At({960, 540}, {800, 600}));
  ui.Panel("Front", nullptr, UiWorld::At({960, 540}, {200, 200}));
  // Back starts at (560, 240), so an offset of (100, 100) from its corner gives the point noted
  // here.
  ui.Panel("InsideBack", back, UiWorld::At({100, 100}, {50, 50}));  // canvas (660, 340)

  ui.Panel("Low", nullptr, UiWorld::At({200, 200}, {300, 300}));
  ui.Panel("Hidden", nullptr, UiWorld::At({200, 200}, {100, 100}))->SetActive(false);

  ui.Panel("Under", nullptr, UiWorld::At({1600, 800}, {300, 300}));
  ui.Panel("NoRaycast", nullptr, UiWorld::At({1600, 800}, {200, 200}))->GetComponent<engine::Image>()->raycastTarget =
      false;

  ui.Panel("Floor", nullptr, UiWorld::At({1600, 200}, {300, 300}));
  auto* group = ui.Element("Group", nullptr, UiWorld::At({1600, 200}, {300, 300}));
  // Set on the group but felt by its child: Ghost covers (1600, 200), yet the hit falls through to
  // Floor.
  group->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  ui.Panel("Ghost", group, UiWorld::At({150, 150}, {200, 200}));

  ui.Panel("DisabledImage", nullptr, UiWorld::At({400, 900}, {100, 100}))
      ->GetComponent<engine::Image>()
      ->SetEnabled(false);
  ui.Element("Bare", nullptr, UiWorld::At({1500, 1000}, {100, 100}));  // no graphic

  struct Case {
    glm::vec2 point;
    const char* expected;  // nullptr: nothing
  };
  // Front spans x 860 to 1060: the left edge is inside, the right edge is not, so touching
  // neighbours never both claim a point.
  const Case cases[] = {
      {{960, 540}, "Front"},   {{700, 540}, "Back"},   {{660, 340}, "InsideBack"},    {{860, 540}, "Front"},
      {{1060, 540}, "Back"},  // the right edge belongs to the neighbour
      {{200, 200}, "Low"},     {{1600, 800}, "Under"}, {{1600, 200}, "Floor"},        {{400, 900}, nullptr},
      {{1500, 1000}, nullptr}, {{5, 5}, nullptr},      {{100, 1000}, "OverlayPanel"}, {{180, 1080 - 1}, "UnderOverlay"},
  };
  for (const Case& c : cases) {
    engine::GameObject* hit = ui.ui().HitTest(c.point);
    if (!c.expected)
      EXPECT_EQ(hit, nullptr) << c.point.x << "," << c.point.y << " hit " << (hit ? hit->name : "");
    else
      EXPECT_EQ(hit ? hit->name : "nothing", c.expected) << c.point.x << "," << c.point.y;
  }

  overlayObject->GetComponent<engine::Canvas>()->SetEnabled(false);
  EXPECT_EQ(ui.ui().HitTest({100, 1000})->name, "UnderOverlay") << "a disabled canvas is not shown";
}

}  // namespace
