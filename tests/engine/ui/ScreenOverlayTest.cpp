// A world's screen overlay is painted over every canvas and, only while it is modal,
// takes the pointers the canvases would have had.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "PainterFixture.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/OverlayPen.h"
#include "engine/ui/ScreenOverlay.h"

namespace {

using uitest::UiWorld;

// Both a subsystem, so that the world can hand it out by type, and an overlay, so that painter and
// pointer handling can find it there.
class StubOverlay final : public engine::Subsystem, public engine::ScreenOverlay {
 public:
  static constexpr engine::PixelRect kMark{10, 20, 30, 40};

  explicit StubOverlay(engine::World&) {}
  bool modal() const override { return isModal; }
  void Paint(engine::OverlayPen& pen) const override { pen.Rect(kMark, engine::Color::white); }
  // Keeps where each pointer went down and came up, in order; the third point is not recorded.
  void Release(glm::vec2 down, glm::vec2 up, glm::vec2) override { releases.emplace_back(down, up); }

  bool isModal = false;
  std::vector<std::pair<glm::vec2, glm::vec2>> releases;
};

struct OverlayCase {
  const char* name;
  bool modal;
};
void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }

class Overlay : public testing::TestWithParam<OverlayCase> {};

TEST_P(Overlay, IsPaintedLastAndTakesPointersOnlyWhileModal) {
  const bool modal = GetParam().modal;
  UiWorld ui;
  int clicks = 0;
  // The button spans x 760 to 1160 and y 440 to 640, so the press and the release further down
  // both lie on it.
  ui.Panel("Button", nullptr, UiWorld::At({960, 540}, {400, 200}))
      ->AddComponent<engine::Button>()
      ->onClick.AddListener([&] { ++clicks; });
  auto& overlay = ui.world.Get<StubOverlay>();
  overlay.isModal = modal;

  engine::OverlayBatch batch;
  uitest::MakePainter().Paint(ui.world, batch);
  // Two quads of six vertices each; the overlay's being the second shows that it is painted on
  // top.
  ASSERT_EQ(batch.vertices().size(), 12u) << "the button, then the overlay";
  uitest::ExpectRect(uitest::Quad(batch, 1), StubOverlay::kMark, "the overlay's mark");

  // Press and release differ, so the recorded pair also shows which point is which.
  ui.ui().PointerDown(1, {900, 500});
  ui.ui().PointerUp(1, {1000, 560});
  // The scripted tap is refused while the overlay is modal, rather than passed on to it: only the
  // finger's release is expected in its list.
  EXPECT_EQ(ui.ui().TapElement("Canvas/Button"), !modal) << "a scripted tap";
  ui.Step();
  // Without a modal overlay there are two clicks, one from the finger and one from the scripted
  // tap.
  EXPECT_EQ(clicks, modal ? 0 : 2);
  const std::vector<std::pair<glm::vec2, glm::vec2>> expected =
      modal ? std::vector{std::pair{glm::vec2(900, 500), glm::vec2(1000, 560)}}
            : std::vector<std::pair<glm::vec2, glm::vec2>>{};
  EXPECT_EQ(overlay.releases, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Overlay, testing::Values(OverlayCase{"Modal", true}, OverlayCase{"NotModal", false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
