// The skin shop as a player sees it on the screens players have: the coat's name, price and
// worn mark stay off the stage, the coat on it and the other controls, and the coat that leaves the stage goes
// out of sight (off the screen, or through the doorway behind the back wall) without
// passing behind the arrows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/skins/CatSkinController.h"
#include "game/skins/SkinSelectionManager.h"
#include "tests/game/StartedGame.h"

namespace {

using engine::UiRect;

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ShopScreens : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    app = StartedGame();
    app->scenes().LoadSceneNow("Shop");
    world().Get<engine::RenderWorld>().SetViewportSize(GetParam().first, GetParam().second);
    Play(2.0f);  // the first coat has landed
  }

  engine::World& world() { return app->world(); }
  void Play(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) app->Frame();
  }
  SkinSelectionManager& shop() { return *world().FindObjectOfType<SkinSelectionManager>(); }
  glm::vec2 screen() { return world().Get<engine::UiSystem>().screenSize(); }

  UiRect Element(const std::string& path) {
    engine::Transform* found = world().Find("ShopUI")->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    const auto placement = world().Get<engine::UiSystem>().PlacementOf(found->gameObject());
    EXPECT_TRUE(placement.has_value()) << path << " is not shown";
    return placement ? placement->screen() : UiRect{};
  }

  // Where the drawn parts of a model appear: the union of their boxes' corners on the screen
  // (none when all lie behind the camera).
  std::optional<UiRect> OnScreen(engine::GameObject& model) {
    const engine::Camera& camera = *engine::Camera::main();
    std::optional<UiRect> box;
    for (engine::MeshRenderer* part : model.GetComponentsInChildren<engine::MeshRenderer>()) {
      const engine::Bounds& b = part->worldBounds();
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                          corner & 4 ? b.max().z : b.min().z);
        const glm::vec3 s = world().Get<engine::UiSystem>().WorldToScreenPoint(camera, p);
        if (s.z <= 0) continue;
        const glm::vec2 at(s.x, s.y);
        box = box ? UiRect{glm::min(box->min, at), glm::max(box->max, at)} : UiRect{at, at};
      }
    }
    return box;
  }

  // The least depth of a model's drawn parts, and where the back wall's face is.
  glm::vec3 Nearest(engine::GameObject& model) {
    glm::vec3 nearest(1e9f);
    for (engine::MeshRenderer* part : model.GetComponentsInChildren<engine::MeshRenderer>())
      nearest = glm::min(nearest, part->worldBounds().min());
    return nearest;
  }
  float BackWallFront() {
    engine::Transform* wall = world().Find("Room")->transform().Find("BackWall");
    return wall->GetComponent<engine::MeshRenderer>()->worldBounds().min().z;
  }

  std::unique_ptr<engine::Application> app;
};

TEST_P(ShopScreens, TheCoatsNameAndPriceStayOffTheStage) {
  const std::optional<UiRect> stage = OnScreen(*world().Find("Stage"));
  const std::optional<UiRect> coat = OnScreen(shop().currentController->gameObject());
  ASSERT_TRUE(stage && coat);
  for (const char* label : {"SkinName", "Price", "Worn"}) {
    EXPECT_FALSE(Overlap(Element(label), *stage)) << label << " over the pedestal";
    EXPECT_FALSE(Overlap(Element(label), *coat)) << label << " over the coat on the stage";
    for (const char* control : {"Back", "Title", "Money", "MoneyForAd", "Previous", "Next"})
      EXPECT_FALSE(Overlap(Element(label), Element(control))) << label << " / " << control;
  }
}

TEST_P(ShopScreens, TheCoatThatLeavesWalksOutOfSightClearOfTheArrows) {
  for (void (SkinSelectionManager::*switchTo)() :
       {&SkinSelectionManager::SwitchToNext, &SkinSelectionManager::SwitchToPrevious}) {
    engine::GameObject& leaving = shop().currentController->gameObject();
    (shop().*switchTo)();
    for (int frame = 0; frame < 4 * 60; ++frame) {
      app->Frame();
      const std::optional<UiRect> box = OnScreen(leaving);
      if (!box) continue;
      for (const char* arrow : {"Previous", "Next"})
        ASSERT_FALSE(Overlap(*box, Element(arrow))) << leaving.name << " behind " << arrow << " at frame " << frame;
    }
    const std::optional<UiRect> gone = OnScreen(leaving);
    const bool offScreen = !gone || !Overlap(*gone, UiRect{{0, 0}, screen()});
    EXPECT_TRUE(offScreen || Nearest(leaving).z > BackWallFront()) << leaving.name << " is still in sight";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreens,
                         testing::Values(std::pair{640, 360}, std::pair{800, 600}, std::pair{1280, 720},
                                         std::pair{2560, 1080}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

}  // namespace
