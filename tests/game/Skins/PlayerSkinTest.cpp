// The player's cat, made from its template, wears the chosen skin from its first frame; a
// saved choice outside the skins dresses it in the first. Every part of the cat is coloured
// by every skin, so a reshaped model cannot leave a part of the old coat showing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "game/GameTypes.h"
#include "game/player/Player.h"
#include "game/player/PlayerInstaller.h"
#include "game/save/UserDataService.h"
#include "game/skins/PlayerSkinController.h"
#include "support/TestDataFolder.h"

namespace {

class PlayerSkin : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    engine::ProjectSettings::Load(assets);
    testsupport::ClearTestDataFolder();
  }

  // The cat's own parts; the player also carries things that are not the cat (its quest pointer).
  static engine::GameObject& CatModel(engine::GameObject& player) {
    engine::Transform* model = player.transform().Find("Model");
    EXPECT_NE(model, nullptr);
    return model->gameObject();
  }

  engine::GameObject& MakePlayer(int savedSkin) {
    service.record.CurrentSkin = savedSkin;
    engine::GameObject* spawn = world.CreateObject("PlayerSpawn");
    auto* installer = world.CreateObject("Installers")->AddComponent<PlayerInstaller>();
    installer->spawnPoint = &spawn->transform();
    installer->player = &assets.GetTemplate("Player");
    installer->InstallBindings(scene);
    engine::GameObject& player = scene.Resolve<Player>().gameObject();
    world.Step(1.0f / 60.0f);
    return player;
  }

  engine::Assets assets{TOWNCAT_ASSETS_DIR};
  engine::Container app;
  UserDataService& service = app.BindInterfacesAndSelfTo<UserDataService>();
  engine::World world;
  engine::Container scene{&app};
};

struct WornCase {
  const char* name;
  int saved;
  int worn;
};
void PrintTo(const WornCase& c, std::ostream* os) { *os << c.name; }

class WornSkin : public PlayerSkin, public testing::WithParamInterface<WornCase> {};

TEST_P(WornSkin, IsOnFromTheFirstFrame) {
  const WornCase& c = GetParam();
  engine::GameObject& player = MakePlayer(c.saved);
  const auto* skins = player.GetComponent<PlayerSkinController>();
  ASSERT_NE(skins, nullptr);
  EXPECT_EQ(skins->wornSkin(), c.worn);
  const auto& material = *skins->skins.at(static_cast<std::size_t>(c.worn));
  for (const engine::MeshRenderer* r : CatModel(player).GetComponentsInChildren<engine::MeshRenderer>(true))
    EXPECT_EQ(r->color(), material.ColorFor("", r->slot)) << r->gameObject().Path() << " in slot '" << r->slot << "'";
  EXPECT_EQ(service.record.CurrentSkin, c.saved) << "the record is only changed by a choice in the shop";
}

INSTANTIATE_TEST_SUITE_P(Saved, WornSkin,
                         testing::Values(WornCase{"TheFreeSkin", 0, 0}, WornCase{"ABoughtSkin", 3, 3},
                                         WornCase{"PastTheLastSkin", 99, 0}, WornCase{"BelowZero", -1, 0}));

TEST_F(PlayerSkin, EverySkinColoursEveryPartOfTheCat) {
  engine::GameObject& player = MakePlayer(0);
  const auto* skins = player.GetComponent<PlayerSkinController>();
  ASSERT_GE(skins->skins.size(), 6u);
  for (const auto& skin : skins->skins)
    for (const engine::MeshRenderer* r : CatModel(player).GetComponentsInChildren<engine::MeshRenderer>(true))
      EXPECT_TRUE(skin->ColorFor("", r->slot).has_value())
          << skin->file() << " leaves " << r->gameObject().Path() << " (slot '" << r->slot << "') uncoloured";
}

}  // namespace
