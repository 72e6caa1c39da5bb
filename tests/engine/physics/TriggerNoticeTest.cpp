#include <functional>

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
  const char* name;
  glm::vec3 catStart;
  bool catShapeOnChild;  // the body's collider sits on a child object named "Shell"
  bool zoneRides;        // the zone is carried by a kinematic body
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
     {nullptr, [](Scene& s) { s.catShape->SetEnabled(false); }, nullptr, [](Scene& s) { s.catShape->SetEnabled(true); }},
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
