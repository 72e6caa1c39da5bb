// The rig, headless: the live camera by priority, blends, the free-look orbit, input and
// recentring, cameras kept clear of walls, poles and the ground (in at once, back out eased,
// over the target when cramped, blends too), and the watch that counts frames it failed.
#include <gtest/gtest.h>

#include "engine/camera/CameraRig.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/LookAtCamera.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Builds a small world and moves it on 1/60 of a second at a time, checking where the main camera
// ends up. Rig supplies the world, a main camera and helpers that make virtual cameras. Each test
// sets fields on those cameras, calls Steps, and reads the outcome from the main camera or from
// CameraRig, which picks the live camera, blends and writes the resulting pose. Obstacles adds box
// colliders and access to the watch. Times are given as step counts, so 60 steps make one second,
// and a change to the scene shows only after the next step.
constexpr float kDt = 1.0f / 60;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Rig : testing::Test {
  World world;
  engine::Camera* main = nullptr;

  Rig() {
    GameObject* o = world.CreateObject("Main Camera");
    o->tag = "MainCamera";
    main = o->AddComponent<engine::Camera>();
  }
  // Results are read from the main camera's own transform, not from the virtual camera, so they
  // include blending and obstacle avoidance.
  glm::vec3 mainPosition() const { return main->transform().position(); }

  // A camera standing still at position, looking along +Z.
  LookAtCamera* Still(const std::string& name, const glm::vec3& position, int priority, float blendTime = 1) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    auto* camera = o->AddComponent<LookAtCamera>();
    camera->priority = priority;
    // The time taken to blend into this camera when it becomes live; the camera being left has no
    // say in it.
    camera->blendTime = blendTime;
    // Keeps the pose exactly where the test put it, so positions can be compared without any
    // collision correction.
    camera->avoidObstacles = false;
    return camera;
  }
  GameObject* Target(const glm::vec3& position, float heading) {
    GameObject* o = world.CreateObject("Cat");
    // The heading is in degrees about the vertical axis; 0 faces +Z, so "behind" the target is
    // towards -Z.
    o->transform().SetPositionAndRotation(position, Quat::Euler(0, heading, 0));
    return o;
  }
  FreeLookCamera* Orbit(GameObject* target) {
    auto* camera = world.CreateObject("Orbit")->AddComponent<FreeLookCamera>();
    camera->follow = &target->transform();
    camera->lookAt = &target->transform();
    // With no damping the orbit follows the target's heading within a single step, which lets
    // tests check exact places after Steps(1).
    camera->headingDamping = 0;
    camera->avoidObstacles = false;
    return camera;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
};

// Both cameras have a blend time of 1, yet the first step must land on High at once, because there
// is no earlier view to blend from.
TEST_F(Rig, HighestPriorityIsLiveAndCutToAtFirst) {
  Still("Low", {0, 0, 0}, 5);
  LookAtCamera* high = Still("High", {10, 0, 0}, 20);
  Steps(1);
  EXPECT_EQ(world.Get<CameraRig>().liveCamera(), high);
  ExpectNear(mainPosition(), {10, 0, 0});
  EXPECT_FALSE(world.Get<CameraRig>().isBlending());
}

TEST_F(Rig, ChangingPrioritiesBlendsEasedOverTheNewCamerasBlendTime) {
  LookAtCamera* a = Still("A", {0, 0, 0}, 20);
  LookAtCamera* b = Still("B", {12, 0, 0}, 10, 1.0f);
  b->fieldOfView = 40;
  Steps(1);
  std::swap(a->priority, b->priority);
  // 15 steps are 0.25 s of a 1 s blend. A linear blend would stand at x = 3 of 12, so the upper
  // bound fails if the easing is lost.
  Steps(15);  // a quarter of the blend: eased in, so less than a quarter of the way
  EXPECT_TRUE(world.Get<CameraRig>().isBlending());
  EXPECT_GT(mainPosition().x, 0.1f);
  EXPECT_LT(mainPosition().x, 3.0f);
  Steps(15);  // half way
  EXPECT_NEAR(mainPosition().x, 6, 0.05f);
  // The field of view blends along with the position: half way between A's default of 60 and B's
  // 40 is 50.
  EXPECT_NEAR(main->fieldOfView, 50, 0.1f);
  // 61 steps since the swap, one more than the blend needs, so rounding in the summed time can't
  // leave it unfinished.
  Steps(31);
  EXPECT_FALSE(world.Get<CameraRig>().isBlending());
  ExpectNear(mainPosition(), {12, 0, 0});
  EXPECT_FLOAT_EQ(main->fieldOfView, 40);
}

TEST_F(Rig, ZeroBlendTimeCuts) {
  Still("A", {0, 0, 0}, 10);
  Steps(1);
  // A keeps its blend time of 1, so the cut shows that the incoming camera's value of 0 decides.
  Still("B", {5, 0, 0}, 20, 0);
  Steps(1);
  ExpectNear(mainPosition(), {5, 0, 0});
}

TEST_F(Rig, EqualPrioritiesGoToTheLastEnabledAndDisablingFallsBack) {
  LookAtCamera* first = Still("First", {0, 0, 0}, 10, 0);
  LookAtCamera* second = Still("Second", {3, 0, 0}, 10, 0);
  Steps(1);
  EXPECT_EQ(world.Get<CameraRig>().liveCamera(), second);
  second->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(world.Get<CameraRig>().liveCamera(), first);
  ExpectNear(mainPosition(), {0, 0, 0});
  // Enabling again makes Second the latest enabled, so it wins the tie once more although neither
  // priority changed.
  second->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(world.Get<CameraRig>().liveCamera(), second);
}

TEST_F(Rig, WithoutVirtualCamerasTheMainCameraIsLeftAlone) {
  main->transform().SetPosition({1, 2, 3});
  Steps(2);
  ExpectNear(mainPosition(), {1, 2, 3});
}

struct OrbitCase {
  // GoogleTest prints this name when a case fails, instead of the raw bytes of the struct.
  friend void PrintTo(const OrbitCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float heading;  // of the target
  float x, y;     // axis values
  // An offset from the target in world space; the test adds the target's position (1, 0, 2) to it.
  glm::vec3 expected;
};

// Rig already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class OrbitPlaces : public Rig, public testing::WithParamInterface<OrbitCase> {};

TEST_P(OrbitPlaces, CameraSitsOnTheOrbitAtTheAxisValuesAndLooksAtTheTarget) {
  const OrbitCase& c = GetParam();
  GameObject* cat = Target({1, 0, 2}, c.heading);
  FreeLookCamera* orbit = Orbit(cat);
  // Each rig is {height, radius}. The y axis runs from the bottom rig at 0 through the middle at
  // 0.5 to the top at 1. At 0.25 the camera is half way between bottom {0, 2} and middle {2, 4},
  // giving height 1 and radius 3; x = 180 then puts it in front of the target, at offset (0, 1,
  // 3).
  orbit->topRig = {4, 2};
  orbit->middleRig = {2, 4};
  orbit->bottomRig = {0, 2};
  orbit->xAxis.value = c.x;
  orbit->yAxis.value = c.y;
  Steps(1);
  ExpectNear(mainPosition(), glm::vec3(1, 0, 2) + c.expected);
  const glm::vec3 toTarget = glm::normalize(glm::vec3(1, 0, 2) - mainPosition());
  ExpectNear(main->transform().forward(), toTarget);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrbitPlaces,
                         testing::Values(OrbitCase{"BehindOnTheMiddleOrbit", 0, 0, 0.5f, {0, 2, -4}},
                                         OrbitCase{"QuarterTurnRight", 0, 90, 0.5f, {-4, 2, 0}},
                                         OrbitCase{"BehindATurnedTarget", 90, 0, 0.5f, {-4, 2, 0}},
                                         OrbitCase{"TopOrbit", 0, 0, 1, {0, 4, -2}},
                                         OrbitCase{"BetweenMiddleAndBottom", 0, 180, 0.25f, {0, 1, 3}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Rig, WorldBindingKeepsItsDirectionWhenTheTargetTurns) {
  GameObject* cat = Target({0, 0, 0}, 0);
  FreeLookCamera* orbit = Orbit(cat);
  orbit->bindingMode = OrbitBinding::World;
  Steps(1);
  const glm::vec3 before = mainPosition();
  cat->transform().SetRotation(Quat::Euler(0, 90, 0));
  Steps(1);
  ExpectNear(mainPosition(), before);
  // A recentring time of 0 completes in one step, so the axis goes straight to the target's
  // heading of 90 even though World binding ignores that heading otherwise.
  orbit->recenterToTargetHeading.recenteringTime = 0;
  orbit->recenterToTargetHeading.RecenterNow();
  Steps(1);
  EXPECT_NEAR(orbit->xAxis.value, 90, 1e-3f);
  EXPECT_LT(mainPosition().x, -1) << "now behind the turned target";
}

TEST_F(Rig, LiveOrbitReadsItsInputAxesAtMaxSpeed) {
  auto& controls = world.Get<InputSystem>().controls();
  controls.RegisterAxis("Mouse X");
  controls.RegisterAxis("Mouse Y");
  FreeLookCamera* orbit = Orbit(Target({0, 0, 0}, 0));
  orbit->xAxis.maxSpeed = 120;
  orbit->yAxis.maxSpeed = 0;  // locked, as the game locks it
  controls.SetAxisValue("Mouse X", 0.5f);
  controls.SetAxisValue("Mouse Y", 1);
  Steps(60);
  // 0.5 input times 120 degrees per second over 60 steps of 1/60 s makes 60 degrees.
  EXPECT_NEAR(orbit->xAxis.value, 60, 0.5f);
  // Full input on an axis with zero speed changes nothing; 0.5 is the value it started with.
  EXPECT_FLOAT_EQ(orbit->yAxis.value, 0.5f);

  // A camera that is not live ignores the input.
  Still("Other", {0, 5, 0}, 100);
  Steps(30);
  EXPECT_NEAR(orbit->xAxis.value, 60, 0.5f);
}

TEST_F(Rig, RecenterNowBringsTheOrbitBehindTheTargetAndCancelStopsIt) {
  FreeLookCamera* orbit = Orbit(Target({0, 0, 0}, 0));
  orbit->xAxis.value = 120;
  orbit->recenterToTargetHeading.recenteringTime = 0.5f;
  orbit->recenterToTargetHeading.RecenterNow();
  Steps(10);
  // 10 steps are a third of the 0.5 s recentring time, so the axis is caught part of the way from
  // 120 to 0.
  const float part = orbit->xAxis.value;
  EXPECT_LT(part, 120);
  EXPECT_GT(part, 0);
  orbit->recenterToTargetHeading.CancelRecentering();
  Steps(30);
  EXPECT_FLOAT_EQ(orbit->xAxis.value, part);
  orbit->recenterToTargetHeading.RecenterNow();
  // 1.5 s, three times the recentring time, is enough for the value to settle on exactly 0.
  Steps(90);
  EXPECT_FLOAT_EQ(orbit->xAxis.value, 0);
  // Orbit leaves the rigs alone, so this is the default middle rig: height 2.5, radius 3.
  ExpectNear(mainPosition(), {0, 2.5f, -3});
}

struct Obstacles : Rig {
  // A near plane close to the lens: its corners lie 0.154 from the camera, inside the
  // cameras' spheres.
  Obstacles() { main->nearClipPlane = 0.1f; }
  BoxCollider* Box(const glm::vec3& position, const glm::vec3& size) {
    GameObject* o = world.CreateObject("Wall");
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    // The size is the full extent, so a wall at z = -2 that is 0.5 thick spans -2.25 to -1.75.
    box->SetSize(size);
    return box;
  }
  // Level with the target, `distance` behind it, clear of walls.
  FreeLookCamera* Behind(GameObject* target, float distance) {
    FreeLookCamera* orbit = Orbit(target);
    // Orbit switches avoidance off; these tests need it on.
    orbit->avoidObstacles = true;
    orbit->cameraRadius = 0.25f;
    // Only the middle rig is set, which is enough because the y axis stays at its starting value
    // of 0.5.
    orbit->middleRig = {0, distance};
    return orbit;
  }
  const CameraWatch& watch() { return world.Get<CameraRig>().watch(); }
};

TEST_F(Obstacles, OrbitIsPulledInFrontOfAWallBetweenItAndTheTarget) {
  Box({0, 2, -2}, {10, 10, 0.5f});  // wall face towards the target at z = -1.75
  FreeLookCamera* orbit = Behind(Target({0, 0, 0}, 0), 4);
  Steps(2);
  // The wall face at -1.75 plus the camera radius of 0.25 leaves the camera's centre at -1.5.
  ExpectNear(mainPosition(), {0, 0, -1.5f}, 0.02f);
  orbit->middleRig = {0, 1};  // nearer than the wall: left where it is
  Steps(1);
  ExpectNear(mainPosition(), {0, 0, -1}, 1e-3f);
}

TEST_F(Obstacles, LookAtCameraStaysAboveTheGround) {
  Box({0, -0.5f, 0}, {50, 1, 50});  // ground top at y = 0
  GameObject* cat = Target({0, 1, 0}, 0);
  auto* camera = world.CreateObject("Close")->AddComponent<LookAtCamera>();
  camera->follow = &cat->transform();
  camera->lookAt = &cat->transform();
  // From a target at y = 1 this asks for y = -2, so the camera has to stop on the way down, with
  // its 0.2 sphere resting near y = 0.2.
  camera->followOffset = {0, -3, -2};  // would be under the ground
  camera->cameraRadius = 0.2f;
  Steps(2);
  EXPECT_GT(mainPosition().y, 0.15f);
  EXPECT_LT(mainPosition().y, 1);
}

TEST_F(Obstacles, MovesInAtOnceAndEasesBackOutOnceTheWayIsClear) {
  BoxCollider* wall = Box({0, 2, -2}, {10, 10, 0.5f});
  FreeLookCamera* orbit = Behind(Target({0, 0, 0}, 0), 4);
  orbit->recoveryTime = 0.5f;
  Steps(1);
  ExpectNear(mainPosition(), {0, 0, -1.5f}, 0.02f);
  wall->SetEnabled(false);
  Steps(1);
  EXPECT_GT(mainPosition().z, -2.0f) << "not back out in one jump";
  EXPECT_LT(mainPosition().z, -1.5f) << "but on its way";
  // One more second, twice the recovery time, lets the eased return reach the full distance of 4.
  Steps(60);
  ExpectNear(mainPosition(), {0, 0, -4}, 1e-3f);
  wall->SetEnabled(true);
  // Going in is not eased: one step after the wall returns, the camera is in front of it again.
  Steps(1);
  ExpectNear(mainPosition(), {0, 0, -1.5f}, 0.02f);
}

TEST_F(Obstacles, TheSphereKeepsThePoleARayMissesOffTheLens) {
  // The pole spans x from 0.25 to 0.55, so a ray along x = 0 passes it, while a sphere of radius
  // 0.25 swept along the same line reaches its edge.
  Box({0.4f, 2, -2}, {0.3f, 10, 0.3f});  // 0.25 beside the line of sight
  Behind(Target({0, 0, 0}, 0), 4);
  Steps(1);
  EXPECT_GT(mainPosition().z, -2.0f) << "in front of the pole";
  EXPECT_EQ(watch().framesInside(), 0);
}

TEST_F(Obstacles, TheSphereCoversTheMainCamerasNearPlane) {
  main->nearClipPlane = 0.3f;  // its corners 0.46 from the camera
  Box({0, 2, -2}, {10, 10, 0.5f});
  Behind(Target({0, 0, 0}, 0), 4);
  Steps(1);
  // The near plane's reach of 0.46 is larger than the camera radius of 0.25, so it sets the
  // clearance here: about -1.29 instead of -1.5.
  EXPECT_NEAR(mainPosition().z, -1.75f + main->nearPlaneReach(), 0.02f);
  EXPECT_EQ(watch().framesInside(), 0);
}

TEST_F(Obstacles, BackedAgainstAWallItRisesOverTheTargetInsteadOfComingIntoIt) {
  Box({0, 2, -0.75f}, {10, 10, 0.5f});  // wall face 0.5 behind the target
  FreeLookCamera* orbit = Behind(Target({0, 0, 0}, 0), 4);
  // Straight behind the target there is room for only 0.25 before the sphere meets the wall, far
  // less than 1.2. Keeping z above -0.25 at a distance of 1.2 takes a height of about 1.17, which
  // is why the camera must go up.
  orbit->minimumDistance = 1.2f;
  Steps(1);
  const glm::vec3 at = mainPosition();
  EXPECT_GE(glm::length(at), 1.2f) << "the room the target needs";
  EXPECT_GT(at.y, 1.0f) << "above it";
  EXPECT_GT(at.z, -0.5f + 0.25f - 1e-3f) << "on this side of the wall";
  EXPECT_EQ(watch().framesInside(), 0);
  EXPECT_EQ(watch().framesBlocked(), 0);
}

TEST_F(Obstacles, ABlendBetweenCamerasIsKeptInFrontOfWhatIsSolid) {
  Box({0, 0, -0.8f}, {1, 4, 0.2f});  // hides only the middle of the way from one camera to the other
  GameObject* cat = Target({0, 0, 0}, 0);
  auto close = [&](const char* name, const glm::vec3& offset, int priority) {
    auto* camera = world.CreateObject(name)->AddComponent<LookAtCamera>();
    camera->follow = camera->lookAt = &cat->transform();
    // World binding keeps the offsets fixed in the world, whatever the target's heading.
    camera->bindingMode = OrbitBinding::World;
    camera->followOffset = offset;
    camera->priority = priority;
    camera->blendTime = 1;
    return camera;
  };
  LookAtCamera* left = close("Left", {-3, 0, -1}, 20);
  LookAtCamera* right = close("Right", {3, 0, -1}, 10);
  Steps(1);
  std::swap(left->priority, right->priority);
  // The straight blend would be at (0, 0, -1), behind a box that spans x from -0.5 to 0.5 and z
  // from -0.9 to -0.7. Both end points have a clear view of the target, so only the blended
  // position needs correcting.
  Steps(30);  // half way, where a straight blend would be behind the wall
  EXPECT_GT(mainPosition().z, -0.7f + 0.2f - 1e-3f);
  EXPECT_EQ(watch().framesBlocked(), 0);
  EXPECT_EQ(watch().framesInside(), 0);
}

// The watch itself, with a camera that does not avoid anything.
TEST_F(Obstacles, TheWatchCountsFramesBehindAWallAndInsideOneOrTheTarget) {
  BoxCollider* wall = Box({0, 2, -2}, {10, 10, 0.5f});
  GameObject* cat = Target({0, 0, 0}, 0);
  FreeLookCamera* orbit = Behind(cat, 4);
  orbit->avoidObstacles = false;
  Steps(3);
  // The watch judges once per step, so three steps behind the wall give exactly three blocked
  // frames.
  EXPECT_EQ(watch().framesBlocked(), 3);
  EXPECT_EQ(watch().framesInside(), 0);
  EXPECT_NEAR(watch().distance(), 4, 1e-3f);
  ExpectNear(watch().position(), {0, 0, -4});

  orbit->middleRig = {0, 2};  // in the wall
  Steps(2);
  // Standing inside the wall counts as inside and also as blocked, which brings the blocked total
  // from 3 to 5.
  EXPECT_EQ(watch().framesInside(), 2);
  wall->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(watch().framesInside(), 2);

  GameObject* tail = world.CreateObject("Tail", &cat->transform());
  tail->transform().SetLocalPosition({0, 0, -2});
  tail->AddComponent<MeshRenderer>();  // a unit box round the camera
  Steps(1);
  EXPECT_EQ(watch().framesInside(), 3) << "inside the target's own model";
  // The total stays at 5: the tail is part of the target, so it counts as inside but doesn't block
  // the view.
  EXPECT_EQ(watch().framesBlocked(), 5) << "the wall counted while it was there";
}

}  // namespace
}  // namespace engine
