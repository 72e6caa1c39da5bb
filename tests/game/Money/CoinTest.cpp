// The coin template in the street: who collects it, what it pays and that it goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "game/GameTypes.h"
#include "tests/game/Money/MoneyScene.h"

namespace moneytest {
namespace {

constexpr float kStep = 0.02f;  // one physics step per frame
const glm::vec3 kCoinAt{2, 0, 3};

struct CoinCase {
  friend void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* tag;    // of the body walking into the coin
  bool shapeOnChild;  // the body's collider sits on a child object
  bool secondShape;   // a second collider of the body enters in the same step
  int money;          // afterwards, from 50
  bool coinGone;
};

const CoinCase kCoinCases[] = {
    {"PlayerCollectsIt", "Player", false, false, 51, true},
    {"OtherBodiesLeaveIt", "Untagged", false, false, 50, false},
    {"PlayerShapeOnAChildCollectsIt", "Player", true, false, 51, true},
    {"TwoShapesEnteringTogetherPayOnce", "Player", false, true, 51, true},
};

class CoinPickUp : public testing::TestWithParam<CoinCase> {};

TEST_P(CoinPickUp, BodyWalksIn) {
  const CoinCase& c = GetParam();
  RegisterGameTypes();
  MoneyScene scene(50);
  engine::Assets assets(engine::Assets::DefaultRoot());
  engine::Ptr<engine::GameObject> coin =
      engine::InstantiateInjected(scene.container, assets.GetTemplate("Coin"), kCoinAt, glm::quat(1, 0, 0, 0));
  scene.world.Step(kStep);

  engine::GameObject* body = scene.world.CreateObject("Walker");
  body->tag = c.tag;
  body->transform().SetPosition(kCoinAt + glm::vec3(0, 0.2f, 0));
  engine::GameObject* shapeHolder = c.shapeOnChild ? scene.world.CreateObject("Shell", &body->transform()) : body;
  auto* capsule = shapeHolder->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.2f);
  capsule->SetHeight(0.8f);
  if (c.secondShape) shapeHolder->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
  body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);

  scene.world.Step(kStep);
  EXPECT_EQ(scene.wallet.Amount(), c.money);
  EXPECT_EQ(scene.announced, c.coinGone ? std::vector<std::int32_t>{c.money} : std::vector<std::int32_t>{})
      << "the HUD hears the new amount in the same step";
  EXPECT_EQ(coin.get() == nullptr, c.coinGone);
}

INSTANTIATE_TEST_SUITE_P(Money, CoinPickUp, testing::ValuesIn(kCoinCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace moneytest
