// The HUD and the on-screen controls laid out on the screens players have: nothing
// overlaps, everything is on the screen, and the advertising banner covers no control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdPanel.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "tests/game/Money/RunServices.h"

namespace {

using engine::UiRect;

// Builds the HUD and the touch controls from their templates at several window sizes and compares
// the rectangles the UI system gives them. SetUp fixes the viewport, makes both copies and steps
// once. At then looks up a part by its path and returns its place on the screen. The test gathers
// these rectangles with the banner's and checks each against the screen edges and against the
// others.
bool Overlap(const UiRect& a, const UiRect& b) {
  // Rectangles must share more than half a unit on both axes to count. With a.max.x at 100 and
  // b.min.x at 99.6, 100.1 < 100 is false, so they are apart.
  constexpr float e = 0.5f;  // a shared edge is no overlap
  return a.min.x + e < b.max.x && b.min.x + e < a.max.x && a.min.y + e < b.max.y && b.min.y + e < a.max.y;
}

class Screens : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    // Set before the copies are made and stepped, so their first layout already uses the size
    // under test.
    world.Get<engine::RenderWorld>().SetViewportSize(GetParam().first, GetParam().second);
    hud = engine::InstantiateInjected(services.container, assets.GetTemplate("Hud"));
    touch = engine::Instantiate(assets.GetTemplate("TouchControls"));
    world.Step(1.0f / 50);
  }

  UiRect At(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    const auto placement = world.Get<engine::UiSystem>().PlacementOf(found->gameObject());
    EXPECT_TRUE(placement.has_value()) << path << " is not shown";
    // A part that is not shown is reported and gives an empty rectangle, so the remaining parts
    // are still checked.
    return placement ? placement->screen() : UiRect{};
  }

  engine::Assets assets{engine::Assets::DefaultRoot()};
  // Members are destroyed in reverse order, so this has to stay declared above the world.
  moneytest::RunServices services;  // outlives the world
  engine::World world;
  engine::GameObject* hud = nullptr;
  engine::GameObject* touch = nullptr;
};

TEST_P(Screens, NothingOverlapsAndTheBannerCoversNoControl) {
  const glm::vec2 screen(static_cast<float>(GetParam().first), static_cast<float>(GetParam().second));
  struct Named {
    std::string name;
    UiRect rect;
  };
  std::vector<Named> shown;
  for (const char* path : {"Bars", "Quest", "Money", "Clock", "MoneyForAd", "Shop"})
    shown.push_back({path, At(hud, path)});
  for (const char* path : {"Controls/Joystick", "Controls/Jump", "Controls/Attack", "Controls/Crouch", "Controls/Emote",
                           "Controls/Camera"})
    shown.push_back({path, At(touch, path)});
  // Worked out from the screen size alone, so no advert has to be showing.
  shown.push_back({"banner", engine::AdPanel::BannerRect(screen)});
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const UiRect& r = shown[i].rect;
    EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= screen.x + 0.5f && r.max.y <= screen.y + 0.5f)
        << shown[i].name << " leaves the screen";
    // Starting at i + 1 compares each pair once and no part with itself: 13 rectangles make 78
    // pairs.
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(r, shown[j].rect)) << shown[i].name << " / " << shown[j].name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         testing::Values(std::pair{640, 360}, std::pair{800, 600}, std::pair{1280, 720},
                                         std::pair{1920, 1080}, std::pair{2560, 1440}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

}  // namespace
