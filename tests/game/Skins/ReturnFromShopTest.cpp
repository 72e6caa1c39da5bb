// Where the player's cat starts in town: at the pet shop's doorstep when it comes out of the
// skin shop, at the spawn point for a new game, a reload, or from any other scene.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/game/StartedGame.h"

namespace {

struct ArrivalCase {
  const char* name;
  std::vector<std::string> scenesBefore;  // loaded in turn after the first "Game"
  const char* startsAt;                   // anchor under Anchors/
};
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class Arrival : public testing::TestWithParam<ArrivalCase> {
 protected:
  static glm::vec3 Anchor(engine::Application& app, const std::string& path) {
    return app.world().Find("Anchors")->transform().Find(path)->position();
  }
};

TEST_P(Arrival, PutsTheCatWhereItBelongs) {
  const auto started = StartedGame();
  engine::Application& app = *started;
  for (const std::string& scene : GetParam().scenesBefore) app.scenes().LoadSceneNow(scene);
  app.scenes().LoadSceneNow("Game");
  engine::GameObject* player = app.world().FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  const glm::vec3 expected = Anchor(app, GetParam().startsAt);
  EXPECT_LT(glm::distance(player->transform().position(), expected), 0.05f) << GetParam().startsAt;
}

INSTANTIATE_TEST_SUITE_P(Town, Arrival,
                         testing::Values(ArrivalCase{"OutOfTheShop", {"Shop"}, "PetShop/Doorstep"},
                                         ArrivalCase{"Reloaded", {}, "PlayerSpawn"},
                                         ArrivalCase{"ReloadedAfterTheShop", {"Shop", "Game"}, "PlayerSpawn"},
                                         ArrivalCase{"FromAnotherScene", {"Playground"}, "PlayerSpawn"}));

}  // namespace
