// The attack button in the real town: it pulses while the player's cat stands at a bowl
// of the scene and at food the food manager put out as the game runs, and stops once the
// cat has walked off.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/hud/AttackButton.h"
#include "game/needs/Food.h"
#include "game/needs/FoodManager.h"
#include "tests/game/StartedGame.h"

namespace {

class AttackButtonInTown : public testing::Test {
 protected:
  engine::World& world() { return app_->world(); }
  // The cat put down at `at` and left there for a moment.
  bool PulsesWithTheCatAt(const glm::vec3& at) {
    world().FindWithTag("Player")->GetComponent<engine::Rigidbody>()->SetPosition(at);
    for (int i = 0; i < 30; ++i) app_->Frame();
    return world().FindObjectOfType<AttackButton>(true)->isPlaying;
  }

  std::unique_ptr<engine::Application> app_ = StartedGame();
};

TEST_F(AttackButtonInTown, PulsesAtABowlAndAtFoodPutOutAsTheGameRuns) {
  const glm::vec3 bowl = world().Find("Anchors")->transform().Find("PetShop/FoodBowl_01")->position();
  EXPECT_TRUE(PulsesWithTheCatAt(bowl)) << "a bowl of the scene";
  EXPECT_FALSE(PulsesWithTheCatAt(bowl + glm::vec3(0, 0, 8))) << "walked off";
  const engine::Transform* place = world().FindObjectOfType<FoodManager>()->foodPlaces.front().get();
  ASSERT_EQ(place->childCount(), 1) << "the food manager has put food out";
  ASSERT_NE(place->GetChild(0)->gameObject().GetComponent<Food>(), nullptr);
  EXPECT_TRUE(PulsesWithTheCatAt(place->GetChild(0)->position())) << "food made as the game runs";
}

}  // namespace
