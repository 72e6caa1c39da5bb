// Visibility notices come from the main camera's view volume, headless.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelVisibility.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// Writes visibility notices into a list of strings, so a test can compare exactly who heard what
// and in which order. The fixture owns the list and Box gives it to the loggers it adds, so
// notices from different objects end up in one sequence. A test places cameras and boxes, calls
// Step to run one world step, and compares the notices of that step alone; a change made between
// steps shows up in the next log.
class VisibilityLog : public Component {
 public:
  explicit VisibilityLog(std::vector<std::string>& log) : log_(&log) {}
  void OnBecameVisible() override { log_->push_back(gameObject().name + " visible"); }
  void OnBecameInvisible() override { log_->push_back(gameObject().name + " invisible"); }

 private:
  // Borrowed from the fixture; it has to stay alive for as long as notices can arrive.
  std::vector<std::string>* log_;
};

struct VisibilityFixture : testing::Test {
  World world;
  std::vector<std::string> log;

  // Inside the fixture and its tests this method's name hides the component type, which is why the
  // type is written engine::Camera. Yaw is in degrees: 0 looks along +Z, 90 along +X.
  GameObject* Camera(const std::string& name, const glm::vec3& position, float yaw, const char* tag = "Untagged") {
    GameObject* o = world.CreateObject(name);
    o->tag = tag;
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles({0, yaw, 0});
    o->AddComponent<engine::Camera>();
    return o;
  }
  GameObject* Box(const std::string& name, const glm::vec3& position) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    o->AddComponent<MeshRenderer>();
    o->AddComponent<VisibilityLog>(log);
    return o;
  }
  // Clearing first drops the notices of earlier steps, so a test that ignores one Step's result
  // never sees them again.
  std::vector<std::string> Step() {
    log.clear();
    world.Step(1.0f / 60);
    return log;
  }
  using Log = std::vector<std::string>;
};

TEST_F(VisibilityFixture, NoticesFollowTheBoxInAndOutOfView) {
  Camera("Camera", {0, 1, -10}, 0);
  GameObject* box = Box("Box", {0, 0, 0});
  // This box starts out of view and stays there, so it must not appear in any log: being unseen
  // from the start is not a change.
  Box("Behind", {0, 0, -30});

  EXPECT_EQ(Step(), Log{"Box visible"}) << "renderers start invisible";
  EXPECT_EQ(Step(), Log{}) << "no notice while nothing changes";
  EXPECT_TRUE(box->GetComponent<MeshRenderer>()->isVisible());

  box->transform().SetPosition({0, 0, -25});
  EXPECT_EQ(Step(), Log{"Box invisible"});
  box->transform().SetPosition({0, 0, 25});
  EXPECT_EQ(Step(), Log{"Box visible"});

  box->GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_EQ(Step(), Log{"Box invisible"}) << "a disabled renderer is not seen";
  box->GetComponent<MeshRenderer>()->SetEnabled(true);
  EXPECT_EQ(Step(), Log{"Box visible"});
  box->SetActive(false);
  EXPECT_EQ(Step(), Log{"Box invisible"}) << "nor is one on an inactive object";
}

TEST_F(VisibilityFixture, BoundsFollowParentsAndScale) {
  Camera("Camera", {0, 0, 0}, 0);
  GameObject* root = world.CreateObject("Root");
  GameObject* wall = Box("Wall", {0, 0, 0});
  wall->transform().SetParent(&root->transform());
  wall->transform().SetLocalPosition({0, 0, -3});  // behind, but long enough to reach round
  EXPECT_EQ(Step(), Log{});
  // The wall's half length grows from 0.5 to 4, so it runs from z = -7 to 1 and reaches in front
  // of the camera although its centre stays behind.
  wall->transform().SetLocalScale({1, 1, 8});
  EXPECT_EQ(Step(), Log{"Wall visible"});
  root->transform().SetPosition({0, 0, -20});
  EXPECT_EQ(Step(), Log{"Wall invisible"}) << "moving the parent moves the bounds";
}

// Bounds are worked out again only for renderers whose transform moved: read between
// passes, after a move, after a mesh change, and for two renderers on one object.
TEST_F(VisibilityFixture, BoundsAreCurrentWheneverRead) {
  Camera("Camera", {0, 0, -10}, 0);
  GameObject* box = Box("Box", {0, 0, 0});
  GameObject* still = Box("Still", {3, 0, 0});
  auto* second = box->AddComponent<MeshRenderer>();
  const MeshRenderer& first = *box->GetComponent<MeshRenderer>();
  Step();
  EXPECT_TRUE(first.isVisible() && second->isVisible());
  EXPECT_EQ(first.worldBounds().center, glm::vec3(0, 0, 0));
  box->transform().SetPosition({0, 2, 0});
  // There is no Step between the move and this read, so bounds refreshed only during a pass would
  // still give the old centre.
  EXPECT_EQ(first.worldBounds().center, glm::vec3(0, 2, 0)) << "read before the next pass";
  EXPECT_EQ(second->worldBounds().center, glm::vec3(0, 2, 0)) << "the object's other renderer";
  box->transform().SetLocalScale({2, 2, 2});
  EXPECT_EQ(first.worldBounds().extents, glm::vec3(1, 1, 1));
  // Only this renderer's mesh changes, so its extents must part from those of the other renderer
  // while the shared transform keeps the centre.
  second->SetMesh(PrimitiveType::Plane);
  EXPECT_EQ(second->worldBounds().center, glm::vec3(0, 2, 0));
  EXPECT_NE(second->worldBounds().extents, first.worldBounds().extents) << "a new mesh, new bounds";
  EXPECT_EQ(still->GetComponent<MeshRenderer>()->worldBounds().center, glm::vec3(3, 0, 0));
  box->transform().SetPosition({0, 0, -30});
  Step();
  EXPECT_FALSE(first.isVisible() || second->isVisible());
  EXPECT_TRUE(still->GetComponent<MeshRenderer>()->isVisible());
}

TEST_F(VisibilityFixture, TheTaggedCameraIsTheMainOne) {
  Camera("Side camera", {0, 0, 0}, 90);  // looks along +X
  GameObject* box = Box("Box", {0, 0, 10});
  EXPECT_EQ(Step(), Log{}) << "the first camera looks away from the box";
  GameObject* main = Camera("Main camera", {0, 0, 0}, 0, "MainCamera");
  EXPECT_EQ(engine::Camera::main(), main->GetComponent<engine::Camera>());
  EXPECT_EQ(Step(), Log{"Box visible"});
  // With the tagged camera off, the side camera takes over again. It looks along +X, so the box at
  // z = 10 drops out of view until it is moved to x = 10.
  main->GetComponent<engine::Camera>()->SetEnabled(false);
  EXPECT_EQ(Step(), Log{"Box invisible"}) << "back to the first enabled camera";
  box->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(Step(), Log{"Box visible"});
}

TEST_F(VisibilityFixture, WithoutACameraNothingIsVisible) {
  Box("Box", {0, 0, 10});
  EXPECT_EQ(Step(), Log{});
  GameObject* camera = Camera("Camera", {0, 0, 0}, 0);
  EXPECT_EQ(Step(), Log{"Box visible"});
  world.Destroy(camera);
  // This step's log is thrown away, and the check below still expects the notice: it has to come
  // in the step after the one that follows Destroy, not in this one.
  Step();
  EXPECT_EQ(Step(), Log{"Box invisible"});
}

TEST_F(VisibilityFixture, EveryComponentOfTheObjectHearsAndHandlersMayDestroy) {
  Camera("Camera", {0, 0, 0}, 0);
  GameObject* box = Box("Box", {0, 0, 10});
  box->AddComponent<VisibilityLog>(log);
  GameObject* other = Box("Other", {0, 0, 12});
  // The box carries two loggers, so one change gives two lines. The outer parentheses keep the
  // macro from splitting the list at its commas.
  EXPECT_EQ(Step(), (Log{"Box visible", "Box visible", "Other visible"}));
  // Other was in view, yet the next log has no line for it: a destroyed object gets no farewell
  // notice.
  world.Destroy(other);
  box->transform().SetPosition({0, 0, -10});
  EXPECT_EQ(Step(), (Log{"Box invisible", "Box invisible"}));
  EXPECT_EQ(world.Get<RenderWorld>().renderers().size(), 1u) << "the destroyed renderer left the registry";
  EXPECT_TRUE(world.Get<RenderWorld>().visibleRenderers().empty());
}

TEST_F(VisibilityFixture, TheViewShapeFollowsTheViewport) {
  Camera("Camera", {0, 0, 0}, 0);
  Box("Box", {14, 0, 10});  // outside a 16:9 view at this distance, inside a wide one
  EXPECT_EQ(Step(), Log{});
  // The shape goes from 16:9, about 1.78, to 3:1, which widens the view sideways. Nothing in the
  // scene moves, so the notice can come only from the new shape.
  world.Get<RenderWorld>().SetViewportSize(3000, 1000);
  EXPECT_EQ(Step(), Log{"Box visible"});
}

TEST_F(VisibilityFixture, AMarkedModelHearsAsOne) {
  Camera("Camera", {0, 0, 0}, 0);
  // A car: the root draws the body and hears as the model; a wheel far out to the right.
  GameObject* car = Box("Car", {-20, 0, 10});
  car->AddComponent<ModelVisibility>();
  GameObject* wheel = Box("Wheel", {0, 0, 0});
  wheel->transform().SetParent(&car->transform(), false);
  wheel->transform().SetLocalPosition({20, 0, 0});
  // The wheel stands at x = -20 + 20 = 0, in view, while the body at -20 is not. The car's line
  // therefore comes from the model as a whole, after the wheel's own.
  EXPECT_EQ(Step(), (Log{"Wheel visible", "Car visible"})) << "in view by its wheel alone";
  EXPECT_FALSE(car->GetComponent<MeshRenderer>()->isVisible());
  EXPECT_TRUE(car->GetComponent<ModelVisibility>()->isVisible());

  // Now the body is in view at x = -8 and the wheel has gone out to 12. The model was in view
  // before and still is, so the body's own change gives no line for the car.
  car->transform().SetPosition({-8, 0, 10});
  EXPECT_EQ(Step(), Log{"Wheel invisible"}) << "the body in view keeps the model in view";
  car->transform().SetPosition({0, 0, -20});
  EXPECT_EQ(Step(), Log{"Car invisible"});

  car->GetComponent<ModelVisibility>()->SetEnabled(false);
  // The wheel is now at x = 20, still out of view, so the only change is the body's.
  car->transform().SetPosition({0, 0, 10});
  EXPECT_EQ(Step(), Log{"Car visible"}) << "unmarked, the body speaks for itself again";
}

}  // namespace
}  // namespace engine
