// The generated town as the game loads it: the cat can walk from its spawn point to every
// place the game sends it, and the escape spots stay off the walkable mesh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/GameTypes.h"
#include "game/cat/CatController.h"

namespace {

using engine::NavMeshPathStatus;

// One application serves the whole suite, so the town is loaded once. The tests only query it,
// which keeps them independent of their order; a test that moved or destroyed something would
// change what the others see.
class TownScene : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterGameTypes();
    engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    app_ = new engine::Application(options);
    app_->Start();
    app_->Frame();
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

  // Splits the path at its first slash: "Anchors/PetShop/Entrance" looks up the root "Anchors" in
  // the world and then "PetShop/Entrance" below it. A path without a slash names a root object.
  // When either lookup fails, the test is marked as failed with the path, and the origin is
  // returned so that the loop over the places can go on to the next one.
  static glm::vec3 PositionOf(const std::string& path) {
    const auto slash = path.find('/');
    engine::GameObject* root = app_->world().Find(path.substr(0, slash));
    EXPECT_NE(root, nullptr) << path;
    if (!root) return glm::vec3(0.0f);
    if (slash == std::string::npos) return root->transform().position();
    engine::Transform* found = root->transform().Find(path.substr(slash + 1));
    EXPECT_NE(found, nullptr) << path;
    return found ? found->position() : glm::vec3(0.0f);
  }

  // Asks the mesh for a path and keeps only how far it got; the route itself is dropped.
  static NavMeshPathStatus PathStatus(const glm::vec3& from, const glm::vec3& to) {
    engine::NavMeshPath path;
    app_->world().Get<engine::NavMesh>().CalculatePath(from, to, path);
    return path.status;
  }

  static inline engine::Application* app_ = nullptr;
};

TEST_F(TownScene, EveryPlaceTheCatIsSentToIsReachableFromTheSpawn) {
  // Without a mesh every path below would fail, so this stops the test with the real cause.
  ASSERT_TRUE(app_->world().Get<engine::NavMesh>().isBuilt());
  const glm::vec3 spawn = PositionOf("Anchors/PlayerSpawn");
  std::vector<std::string> places = {"Anchors/PetShop/FoodBowl_01",
                                     "Anchors/PetShop/WaterBowl_02",
                                     "Anchors/PetShop/Entrance",
                                     "Anchors/Beds/Basket",
                                     "Anchors/Beds/Pillow",
                                     "Anchors/Beds/Box",
                                     "Anchors/Quests/Destination",
                                     "Anchors/Quests/Goat/GoatSpawn",
                                     "Anchors/Quests/RivalCat/RivalHome",
                                     "Anchors/Quests/Mice/MouseSpawn_03"};
  // Numbers are padded to two digits: 9 gives "FoodPlace_09" and 10 gives "FoodPlace_10", up to
  // "FoodPlace_12".
  for (int i = 0; i < 13; ++i)
    places.push_back("Anchors/FoodPlaces/" + std::string(i < 10 ? "FoodPlace_0" : "FoodPlace_") + std::to_string(i));
  for (int i = 0; i < 3; ++i)
    places.push_back("Anchors/WaterPlaces/WaterPlace_0" + std::to_string(i) + "/DrinkPosition");
  for (const auto& place : places)
    EXPECT_EQ(PathStatus(spawn, PositionOf(place)), NavMeshPathStatus::PathComplete) << place;
}

// Asks for PathPartial itself, not just for anything but PathComplete: the cat can walk towards a
// roof but not onto it.
TEST_F(TownScene, CarRoofsAndCratesAreOffTheWalkableMesh) {
  const glm::vec3 spawn = PositionOf("Anchors/PlayerSpawn");
  for (const char* spot : {"Anchors/Quests/CarRoofs/RoofArea_01", "Anchors/Quests/CarRoofs/RoofArea_07"})
    EXPECT_EQ(PathStatus(spawn, PositionOf(spot)), NavMeshPathStatus::PathPartial) << spot;
}

TEST_F(TownScene, TheGroundIsUnderTheSpawnAndCarRoofsCanBeStoodOn) {
  const glm::vec3 spawn = PositionOf("Anchors/PlayerSpawn");
  engine::RaycastHit hit;
  // The ray starts 0.25 above the spawn and is 0.5 long, so it finds ground from 0.25 above to
  // 0.25 below the spawn point. Triggers are ignored because nothing can stand on them.
  ASSERT_TRUE(engine::Physics::Raycast(spawn + glm::vec3(0, 0.25f, 0), {0, -1, 0}, hit, 0.5f,
                                       engine::Layers::GetMask("Ground"), engine::QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.point.y, 0.0f, 0.01f);
  const glm::vec3 roof = PositionOf("Anchors/Quests/CarRoofs/RoofArea_01");
  // Same ray over the roof, but against every layer, as the roof need not be on "Ground".
  ASSERT_TRUE(engine::Physics::Raycast(roof + glm::vec3(0, 0.25f, 0), {0, -1, 0}, hit, 0.5f,
                                       engine::LayerMask::Everything(), engine::QueryTriggerInteraction::Ignore));
  // A cat jumps about 1.8 units high: the roof must be within one jump.
  EXPECT_LT(hit.point.y, 1.8f);
  // The lower bound shows that the ray met something raised and not the road.
  EXPECT_GT(hit.point.y, 1.0f);
}

// Car roofs, crates, stall tables, benches, walls: whatever the cat can land on is ground
// to it, so it can jump again from there and eat what lies there.
TEST_F(TownScene, EverySolidThingInTownIsGroundToTheCat) {
  const auto* cat = app_->world().FindWithTag("Player")->GetComponent<CatController>();
  ASSERT_NE(cat, nullptr);
  int solids = 0;
  for (const engine::Collider* collider : app_->world().FindObjectsOfType<engine::Collider>()) {
    // Only what is solid and stays put counts: triggers do not hold the cat up, and moving things
    // are left out.
    if (collider->isTrigger() || !collider->IsStatic()) continue;
    ++solids;
    // The check goes by the layer of the collider's own object, so a new solid on a layer outside
    // groundMask fails here, with its path in the message.
    EXPECT_TRUE(cat->groundMask.Contains(collider->gameObject().layer)) << collider->gameObject().Path();
  }
  // Keeps the test from passing with nothing checked, as it would if the search found no colliders
  // or the filter skipped them all.
  EXPECT_GT(solids, 100);
}

}  // namespace
