#include <functional>
#include <ostream>

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestScene.h"

namespace physicstest {
namespace {

using engine::Collider;
using engine::GameObject;

// A static sphere zone at the origin and a cat-sized body that floats (no gravity), with
// two logging components on the body and one on the zone.
struct Scene {
  GameObject* zone;
  engine::SphereCollider* zoneShape;
  GameObject* cat;
  Collider* catShape;
  engine::World* world;
};

struct NoticeCase {
  friend void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  glm::vec3 catStart;
  bool catShapeOnChild;                                  // the body's collider sits on a child object named "Shell"
  bool zoneRides;                                        // the zone is carried by a kinematic body
  std::vector<std::function<void(Scene&)>> beforeSteps;  // one per fixed step; null: nothing
  Log expected;
};

void MoveCatOut(Scene& s) { s.cat->GetComponent<engine::Rigidbody>()->SetPosition({10, 0, 0}); }
std::function<void(Scene&)> MoveZoneTo(glm::vec3 to) {
  return [to](Scene& s) { s.zone->GetComponent<engine::Rigidbody>()->MovePosition(to); };
}

const NoticeCase kNoticeCases[] = {
    {"EnterOnceStayEachStepExitOnce",
     {0, 0, 0},
     false,
     false,
     {nullptr, nullptr, MoveCatOut, nullptr},
     {"Zone.Enter(Cat)", "CatA.Enter(Zone)", "CatB.Enter(Zone)", "Zone.Stay(Cat)", "CatA.Stay(Zone)", "CatB.Stay(Zone)",
      "Zone.Exit(Cat)", "CatA.Exit(Zone)", "CatB.Exit(Zone)"}},
    {"BodySwitchedOffInsideLeavesSilentlyAndEntersAnewWhenBackOn",
     {0, 0, 0},
     false,
     false,
     {nullptr, [](Scene& s) { s.catShape->SetEnabled(false); }, nullptr,
      [](Scene& s) { s.catShape->SetEnabled(true); }},
     {"Zone.Enter(Cat)", "CatA.Enter(Zone)", "CatB.Enter(Zone)", "Zone.Enter(Cat)", "CatA.Enter(Zone)",
      "CatB.Enter(Zone)"}},
    {"ZoneSwitchedOffInsideLeavesSilentlyAndEntersAnewWhenBackOn",
     {0, 0, 0},
     false,
     false,
     {nullptr, [](Scene& s) { s.zone->SetActive(false); }, [](Scene& s) { s.zone->SetActive(true); }},
     // The side switched on earlier hears first.
     {"Zone.Enter(Cat)", "CatA.Enter(Zone)", "CatB.Enter(Zone)", "CatA.Enter(Zone)", "CatB.Enter(Zone)",
      "Zone.Enter(Cat)"}},
    {"DestroyedInsideLeavesSilently",
     {0, 0, 0},
     false,
     false,
     {nullptr, [](Scene& s) { s.world->Destroy(s.cat); }, nullptr},
     // Destruction happens at the end of the frame, after that frame's step.
     {"Zone.Enter(Cat)", "CatA.Enter(Zone)", "CatB.Enter(Zone)", "Zone.Stay(Cat)", "CatA.Stay(Zone)",
      "CatB.Stay(Zone)"}},
    {"ZoneGrownAtRunTimeReachesTheBodyAndKeepsItAsItShrinks",
     {1.6f, 0, 0},
     false,
     false,
     {nullptr, [](Scene& s) { s.zoneShape->SetRadius(2); }, [](Scene& s) { s.zoneShape->SetRadius(1.5f); },
      [](Scene& s) { s.zoneShape->SetRadius(1); }},
     {"Zone.Enter(Cat)", "CatA.Enter(Zone)", "CatB.Enter(Zone)", "Zone.Stay(Cat)", "CatA.Stay(Zone)", "CatB.Stay(Zone)",
      "Zone.Exit(Cat)", "CatA.Exit(Zone)", "CatB.Exit(Zone)"}},
    {"ColliderOnAChildReachesTheChildAndTheBodyObject",
     {0, 0, 0},
     true,
     false,
     {nullptr},
     {"Zone.Enter(Shell)", "Shell.Enter(Zone)", "CatA.Enter(Zone)", "CatB.Enter(Zone)"}},
    {"ZoneOnAMovingBodyPassesOverTheBody",
     {3, 0, 0},
     false,
     true,
     {nullptr, MoveZoneTo({3, 0, 0}), nullptr, MoveZoneTo({0, 0, 0}), nullptr},
     {"Zone.Enter(Cat)", "CatA.Enter(Zone)", "CatB.Enter(Zone)", "Zone.Stay(Cat)", "CatA.Stay(Zone)", "CatB.Stay(Zone)",
      "Zone.Exit(Cat)", "CatA.Exit(Zone)", "CatB.Exit(Zone)"}},
};

class TriggerNotices : public PhysicsTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(TriggerNotices, FollowTheOverlapRules) {
  const NoticeCase& c = GetParam();
  Log log;
  Scene s{};
  s.world = &world;
  s.zone = Object("Zone", {0, 0, 0});
  s.zoneShape = s.zone->AddComponent<engine::SphereCollider>();
  s.zoneShape->SetRadius(1);
  s.zoneShape->SetIsTrigger(true);
  s.zone->AddComponent<NoticeLog>(log, "Zone");
  if (c.zoneRides) s.zone->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);

  s.cat = Object("Cat", c.catStart);
  GameObject* shapeOwner = c.catShapeOnChild ? Object("Shell", c.catStart, s.cat) : s.cat;
  auto* sphere = shapeOwner->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(0.25f);
  s.catShape = sphere;
  s.cat->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  s.cat->AddComponent<NoticeLog>(log, "CatA");
  s.cat->AddComponent<NoticeLog>(log, "CatB");
  if (c.catShapeOnChild) shapeOwner->AddComponent<NoticeLog>(log, "Shell");

  for (const auto& action : c.beforeSteps) {
    if (action) action(s);
    world.Step(kStep);
  }
  EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerNotices, ::testing::ValuesIn(kNoticeCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Where a trigger starts to hear a shape. Every shape is 1 m across along X (spheres of
// radius 0.5, unit boxes, upright capsules of radius 0.5 and height 2); the other shape is
// placed just within and just beyond how far from touching it may be.
enum class Shape { Sphere, Box, Capsule };

struct BoundaryCase {
  const char* name;
  Shape trigger;
  Shape other;
  bool otherOnABody;  // else the other is static and the trigger rides a kinematic body
  float triggerTurn;  // degrees about triggerAxis
  glm::vec3 triggerAxis;
  float otherTurn;           // degrees about up
  float touchingAt;          // the other's distance from the trigger where the two touch
  float reach;               // how far apart they are still heard
  glm::vec3 along{1, 0, 0};  // where the other lies from the trigger
};

void PrintTo(const BoundaryCase& c, std::ostream* out) { *out << c.name; }

constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kForward{0, 0, 1};
// A unit box's corner, rounded by Bullet's 4 cm collision margin: 0.46 * sqrt(2) + 0.04.
constexpr float kRoundedCorner = 0.690538f;

const BoundaryCase kBoundaryCases[] = {
    // A part of a body is heard from touching on, whatever the pair: its bounds and the
    // trigger's must meet.
    {"SphereAndSpherePart", Shape::Sphere, Shape::Sphere, true, 0, kUp, 0, 1, 0},
    {"SphereAndBoxPart", Shape::Sphere, Shape::Box, true, 0, kUp, 0, 1, 0},
    {"SphereAndCapsulePart", Shape::Sphere, Shape::Capsule, true, 0, kUp, 0, 1, 0},
    {"BoxAndBoxPart", Shape::Box, Shape::Box, true, 0, kUp, 0, 1, 0},
    {"BoxAndCapsulePart", Shape::Box, Shape::Capsule, true, 0, kUp, 0, 1, 0},
    {"CapsuleAndCapsulePart", Shape::Capsule, Shape::Capsule, true, 0, kUp, 0, 1, 0},
    {"CapsuleAndBoxPart", Shape::Capsule, Shape::Box, true, 0, kUp, 0, 1, 0},
    // Standalone shapes: spheres and boxes from touching on, other pairs within 1 cm.
    {"SphereAndSphere", Shape::Sphere, Shape::Sphere, false, 0, kUp, 0, 1, 0},
    {"SphereAndBox", Shape::Sphere, Shape::Box, false, 0, kUp, 0, 1, 0.01f},
    {"SphereAndCapsule", Shape::Sphere, Shape::Capsule, false, 0, kUp, 0, 1, 0.01f},
    {"BoxAndBox", Shape::Box, Shape::Box, false, 0, kUp, 0, 1, 0},
    {"CapsuleAndBox", Shape::Capsule, Shape::Box, false, 0, kUp, 0, 1, 0.01f},
    {"CapsuleAndCapsule", Shape::Capsule, Shape::Capsule, false, 0, kUp, 0, 1, 0.01f},
    // A capsule lying along X reaches a box past either end by its half height, not its radius.
    {"CapsuleLyingDownAndBoxAtItsEnd", Shape::Capsule, Shape::Box, false, 90, kForward, 0, 1.5f, 0.01f},
    {"CapsuleLyingDownAndBoxAtItsOtherEnd",
     Shape::Capsule,
     Shape::Box,
     false,
     90,
     kForward,
     0,
     1.5f,
     0.01f,
     {-1, 0, 0}},
    // A capsule tilted towards a box meets it with the end of its core, 0.5 * sin(45) out.
    {"CapsuleTiltedTowardsABox", Shape::Capsule, Shape::Box, false, 45, kForward, 0, 1.353553f, 0.01f},
    // A capsule lying across a turned box's edge meets it with the middle of its core.
    {"CapsuleAcrossATurnedBoxEdge", Shape::Capsule, Shape::Box, false, 90, {1, 0, 0}, 45, kRoundedCorner + 0.5f, 0.01f},
    // A turned box's corner reaches out less far than its sharp corner would.
    {"TurnedBoxCornerAndSphere", Shape::Box, Shape::Sphere, false, 45, kUp, 0, kRoundedCorner + 0.5f, 0.01f},
    // The turned box's bounds reach past its corner, so the part gets the pair's 1 cm too.
    {"TurnedBoxCornerAndSpherePart", Shape::Box, Shape::Sphere, true, 45, kUp, 0, kRoundedCorner + 0.5f, 0.01f},
    // Crossed edges, kept apart only along their common perpendicular.
    {"CrossedBoxEdges", Shape::Box, Shape::Box, false, 45, kForward, 45, 1.41421f, 0},
    // Turned alike: the bounds in the world meet before the shapes touch, those in the
    // body's own frame do not.
    {"PartOfABodyTurnedLikeTheBox", Shape::Box, Shape::Sphere, true, 30, kUp, 30, 1, 0, {0.866025f, 0, -0.5f}},
};

class TriggerBoundary : public PhysicsTest, public ::testing::WithParamInterface<BoundaryCase> {
 protected:
  static engine::Collider* AddShape(GameObject& object, Shape shape) {
    switch (shape) {
      case Shape::Sphere: {
        auto* sphere = object.AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.5f);
        return sphere;
      }
      case Shape::Box:
        return object.AddComponent<engine::BoxCollider>();
      case Shape::Capsule: {
        auto* capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2);
        return capsule;
      }
    }
    return nullptr;
  }

  // Whether the trigger hears the other shape placed at that distance.
  static bool Heard(const BoundaryCase& c, float distance) {
    engine::World world;
    GameObject* zone = world.CreateObject("Zone");
    zone->transform().SetRotation(glm::angleAxis(glm::radians(c.triggerTurn), c.triggerAxis));
    AddShape(*zone, c.trigger)->SetIsTrigger(true);
    Log log;
    zone->AddComponent<NoticeLog>(log, "Zone");
    if (!c.otherOnABody) zone->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* other = world.CreateObject("Other");
    other->transform().SetPositionAndRotation(c.along * distance, glm::angleAxis(glm::radians(c.otherTurn), kUp));
    AddShape(*other, c.other);
    if (c.otherOnABody) other->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    world.Step(kStep);
    world.Step(kStep);
    return log == Log{"Zone.Enter(Other)", "Zone.Stay(Other)"};
  }
};

TEST_P(TriggerBoundary, HearsUpToTheReachAndNoFurther) {
  const BoundaryCase& c = GetParam();
  const float edge = c.touchingAt + c.reach;
  EXPECT_TRUE(Heard(c, edge - 2e-3f));
  EXPECT_FALSE(Heard(c, edge + 2e-3f));
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerBoundary, ::testing::ValuesIn(kBoundaryCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Solids touching for the first time: one notice on each side, naming the other body's
// collider and its root object, with the normal pointing towards the receiver.
TEST_F(PhysicsTest, NewContactSendsOneCollisionEnterToEachSide) {
  Log log;
  engine::BoxCollider* ground = Ground();
  auto* groundLog = ground->gameObject().AddComponent<NoticeLog>(log, "Ground");
  GameObject* ball = Object("Ball", {0, 1, 0});
  GameObject* shell = Object("Shell", {0, 1, 0}, ball);
  shell->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
  engine::Rigidbody* body = ball->AddComponent<engine::Rigidbody>();
  auto* ballLog = ball->AddComponent<NoticeLog>(log, "Ball");

  Steps(100);
  EXPECT_EQ(log, (Log{"Ground.Collision(Shell)", "Ball.Collision(Ground)"})) << "resting on the ground adds no notices";
  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const engine::Collision& seenByBall = ballLog->collisions[0];
  EXPECT_EQ(seenByBall.collider, ground);
  EXPECT_EQ(seenByBall.gameObject, &ground->gameObject());
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  EXPECT_GT(seenByBall.normal.y, 0.99f);
  EXPECT_GT(seenByBall.relativeVelocity.y, 3.5f) << "fell about a metre";
  EXPECT_NEAR(seenByBall.point.y, 0, 0.05f);

  ASSERT_EQ(groundLog->collisions.size(), 1u);
  const engine::Collision& seenByGround = groundLog->collisions[0];
  EXPECT_EQ(seenByGround.collider, shell->GetComponent<engine::SphereCollider>());
  EXPECT_EQ(seenByGround.gameObject, ball) << "the body's root object";
  EXPECT_EQ(seenByGround.rigidbody, body);
  EXPECT_LT(seenByGround.normal.y, -0.99f);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
}

// Bodies at rest fall asleep; their pairs must hold as if they were awake.
TEST_F(PhysicsTest, RestingBodyHearsItsZoneEveryStepUntilTheZoneMoves) {
  Log log;
  Ground();
  engine::BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
  zone->gameObject().AddComponent<NoticeLog>(log, "Zone");
  engine::BoxCollider* crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  crate->gameObject().AddComponent<engine::Rigidbody>();
  crate->gameObject().AddComponent<NoticeLog>(log, "Crate");
  Steps(300);  // well past the time a still body takes to fall asleep
  log.clear();

  Steps(2);
  EXPECT_EQ(log, (Log{"Zone.Stay(Crate)", "Crate.Stay(Zone)", "Zone.Stay(Crate)", "Crate.Stay(Zone)"}));
  log.clear();
  zone->transform().SetPosition({10, 1, 0});
  Steps(1);
  EXPECT_EQ(log, (Log{"Zone.Exit(Crate)", "Crate.Exit(Zone)"}));
}

TEST_F(PhysicsTest, BodyDroppedOnARestingOneIsHeardByBoth) {
  Log log;
  Ground();
  engine::BoxCollider* lower = Box("Lower", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  lower->gameObject().AddComponent<engine::Rigidbody>();
  lower->gameObject().AddComponent<NoticeLog>(log, "Lower");
  Steps(300);
  log.clear();

  engine::BoxCollider* upper = Box("Upper", {0, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
  upper->gameObject().AddComponent<engine::Rigidbody>();
  upper->gameObject().AddComponent<NoticeLog>(log, "Upper");
  Steps(60);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(Log(log.begin(), log.begin() + 2), (Log{"Lower.Collision(Upper)", "Upper.Collision(Lower)"}));
}

// Switches the other collider off on entering it.
class SwitchOffOnEnter final : public engine::Component {
 public:
  explicit SwitchOffOnEnter(Log& log) : log_(&log) {}
  void OnTriggerEnter(Collider& other) override {
    log_->push_back("Switch.Enter(" + other.gameObject().name + ")");
    other.SetEnabled(false);
  }

 private:
  Log* log_;
};

TEST_F(PhysicsTest, ColliderSwitchedOffDuringANoticeEndsThatPairsNotices) {
  Log log;
  engine::BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone->gameObject().AddComponent<NoticeLog>(log, "Zone");
  GameObject* cat = Object("Cat", {0, 0, 0});
  cat->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
  cat->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  cat->AddComponent<SwitchOffOnEnter>(log);
  cat->AddComponent<NoticeLog>(log, "Cat");
  Steps(3);
  EXPECT_EQ(log, (Log{"Zone.Enter(Cat)", "Switch.Enter(Zone)"}));
}

}  // namespace
}  // namespace physicstest
