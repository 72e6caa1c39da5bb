// The mesh a scene gets when it loads: what its colliders make walkable or block.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "support/Process.h"

namespace {

using engine::NavMeshPathStatus;

// A 30 x 30 m yard. Of the things standing in it only the house blocks the way: the crate
// moves (it has a Rigidbody), the hedge is a trigger, the fence's collider is switched off
// and the shed is inactive.
constexpr const char* kYard = R"({"objects": [
  {"name": "Ground", "transform": {"position": [0, -0.1, 0]},
   "components": [{"type": "BoxCollider", "size": [30, 0.2, 30]}]},
  {"name": "House", "transform": {"position": [6, 1.5, 0]},
   "components": [{"type": "BoxCollider", "size": [4, 3, 4]}]},
  {"name": "Crate", "transform": {"position": [-6, 0.5, 0]},
   "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "size": [2, 1, 2]}]},
  {"name": "Hedge", "transform": {"position": [0, 1, 6]},
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 10]}]},
  {"name": "Fence", "transform": {"position": [0, 1, -6]},
   "components": [{"type": "BoxCollider", "enabled": false, "size": [1, 2, 10]}]},
  {"name": "Shed", "active": false, "transform": {"position": [-6, 1, 8]},
   "components": [{"type": "BoxCollider", "size": [6, 2, 1]}]},
  {"name": "Dog", "transform": {"position": [-12, 0, -12]},
   "components": [{"type": "NavMeshAgent", "speed": 2, "angularSpeed": 90, "acceleration": 4,
                   "stoppingDistance": 0.5, "updatePosition": false, "updateRotation": false}]}]})";

class NavMeshSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterPhysicsTypes();
    engine::RegisterNavigationTypes();
    std::filesystem::create_directories(root_ / "scenes");
    std::ofstream(root_ / "scenes/Yard.scene.json") << kYard;
    assets_ = std::make_unique<engine::Assets>(root_.string());
    scenes_ = std::make_unique<engine::SceneManager>(world_, *assets_, container_, std::vector<std::string>{"Yard"});
    scenes_->LoadSceneNow("Yard");
  }
  void TearDown() override { scenes_.reset(); }

  engine::World world_;
  engine::Container container_;
  // A folder of its own: test runners (and builds side by side) run the cases at once.
  testsupport::TempFolder folder_;
  std::filesystem::path root_ = folder_.path();
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<engine::SceneManager> scenes_;
};

TEST_F(NavMeshSceneTest, OnlyStaticSolidCollidersShapeTheMesh) {
  const engine::NavMesh& mesh = world_.Get<engine::NavMesh>();
  ASSERT_TRUE(mesh.isBuilt());
  struct Case {
    const char* name;
    glm::vec3 from;
    glm::vec3 to;
    NavMeshPathStatus status;
    bool straight;  // start and end only; otherwise it turns on the way
  };
  const Case cases[] = {
      {"round the house", {6, 0, -5}, {6, 0, 5}, NavMeshPathStatus::PathComplete, false},
      {"through the crate", {-6, 0, -5}, {-6, 0, 5}, NavMeshPathStatus::PathComplete, true},
      {"through the hedge", {-3, 0, 6}, {3, 0, 6}, NavMeshPathStatus::PathComplete, true},
      {"through the fence", {-3, 0, -6}, {3, 0, -6}, NavMeshPathStatus::PathComplete, true},
      {"through the shed", {-6, 0, 5}, {-6, 0, 11}, NavMeshPathStatus::PathComplete, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath(c.from, c.to, path));
    EXPECT_EQ(path.status, c.status);
    if (c.straight)
      EXPECT_EQ(path.corners.size(), 2u);
    else
      EXPECT_GE(path.corners.size(), 3u);
  }
  // Out of reach: the path ends at the foot of the house below the target, the house's
  // half width and the agent's clearance away.
  engine::NavMeshPath toRoof;
  ASSERT_TRUE(mesh.CalculatePath({6, 0, -5}, {6, 3, 0}, toRoof));
  EXPECT_EQ(toRoof.status, NavMeshPathStatus::PathPartial);
  const glm::vec3 end = toRoof.corners.back();
  EXPECT_NEAR(end.y, 0, 0.05f);
  EXPECT_NEAR(glm::length(glm::vec2(end.x - 6, end.z)), 2.3f, 0.2f);
}

TEST_F(NavMeshSceneTest, AgentGetsItsFieldsAndPlansFromWhereItStands) {
  engine::GameObject* dog = world_.Find("Dog");
  ASSERT_NE(dog, nullptr);
  engine::NavMeshAgent* agent = dog->GetComponent<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->speed, 2);
  EXPECT_EQ(agent->angularSpeed, 90);
  EXPECT_EQ(agent->acceleration, 4);
  EXPECT_EQ(agent->stoppingDistance, 0.5f);
  EXPECT_FALSE(agent->updatePosition);
  EXPECT_FALSE(agent->updateRotation);

  // The game has moved the body; the agent plans from there, and keeps no path of its own.
  dog->transform().SetPosition({10, 0, 10});
  engine::NavMeshPath path;
  ASSERT_TRUE(agent->CalculatePath({10, 0, -10}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_LT(glm::distance(path.corners.front(), glm::vec3(10, 0, 10)), 0.05f);
  EXPECT_FALSE(agent->hasPath());
  ASSERT_TRUE(agent->CalculatePath({6, 3, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshSceneTest, ASceneCanSetHowItsMeshIsBuilt) {
  std::string yard = kYard;
  yard.replace(
      yard.find("{\"name\": \"Ground\""), 0,
      R"({"name": "Navigation", "components": [{"type": "NavMeshSettings", "agentRadius": 1.0, "cellSize": 0.25}]},
  )");
  std::ofstream(root_ / "scenes/Yard.scene.json") << yard;
  scenes_->LoadSceneNow("Yard");
  const engine::NavMesh& mesh = world_.Get<engine::NavMesh>();
  // A wider agent keeps further from the house: the partial path ends its radius away.
  engine::NavMeshPath toRoof;
  ASSERT_TRUE(mesh.CalculatePath({6, 0, -5}, {6, 3, 0}, toRoof));
  const glm::vec3 end = toRoof.corners.back();
  EXPECT_NEAR(glm::length(glm::vec2(end.x - 6, end.z)), 3.0f, 0.3f);
}

// A ground a metre thick: the mesh takes surfaces in either winding, so its underside would
// be a floor too, a second yard under the first, the largest island of all.
TEST_F(NavMeshSceneTest, NothingInsideASolidBoxIsAFloor) {
  std::string yard = kYard;
  const std::string thin = R"({"position": [0, -0.1, 0]},
   "components": [{"type": "BoxCollider", "size": [30, 0.2, 30]}]})";
  yard.replace(yard.find(thin), thin.size(), R"({"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [30, 1, 30]}]},
  {"name": "Ramp", "transform": {"position": [-8, 0.5, -8], "rotation": [-20, 0, 0]},
   "components": [{"type": "BoxCollider", "size": [3, 0.4, 4]}]})");
  std::ofstream(root_ / "scenes/Yard.scene.json") << yard;
  scenes_->LoadSceneNow("Yard");
  const engine::NavMesh& mesh = world_.Get<engine::NavMesh>();
  engine::NavMeshHit hit;
  EXPECT_TRUE(mesh.SamplePosition({-10, 0.1f, 10}, 0.3f, hit)) << "the ground's top";
  EXPECT_FALSE(mesh.SamplePosition({-10, -1, 10}, 0.3f, hit)) << "its underside";
  EXPECT_TRUE(mesh.SamplePosition({6, 3.1f, 0}, 0.3f, hit)) << "the house's roof";
  EXPECT_TRUE(mesh.SamplePosition({-8, 0.9f, -8}, 0.3f, hit)) << "a tilted box keeps its top";
  // Down from the roof: to the ground beside the house, not below it.
  glm::vec3 ground;
  ASSERT_TRUE(mesh.NearestOnMainland({6, 3, 0}, ground));
  EXPECT_NEAR(ground.y, 0, 0.1f);
}

}  // namespace
