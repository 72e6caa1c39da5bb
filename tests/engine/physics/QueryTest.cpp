/*
 * Checks what rays, swept spheres and overlap spheres report about colliders, their bodies, layers
 * and triggers. A fixture builds the same small scene before each test; tables of cases then feed
 * parameterised tests, which run a query and compare the collider, distance and contact data with
 * numbers worked out from the scene's geometry. The overlap edge tests add one shape away from
 * that scene and probe just inside and just outside touching distance. The last groups move
 * colliders or switch components off and on, then query again without a step after the move, so a
 * stale position shows up as a wrong distance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestScene.h"

namespace physicstest {
namespace {

using engine::LayerMask;
using engine::Layers;
using engine::Physics;
using engine::QueryTriggerInteraction;

// Has to differ from Layers::kDefault, or the case that masks for the default layer would hit the
// wall, and has to be part of the default raycast mask, or most rays would pass through it.
constexpr int kWallLayer = 8;

// Along +Z at height 1: a trigger zone (z 1.5..2.5), a pane on "Ignore Raycast" (z 2.9..3.1)
// and a wall on layer 8 (z 5..6), over the ground.
class QueryTest : public PhysicsTest {
 protected:
  // Runs before each test body, so colliders that a test adds are switched on after these four.
  // The overlap cases compare results in that order: Ground, Zone, Pane, Wall.
  void SetUp() override {
    Ground();
    Box("Zone", {0, 1, 2}, {1, 1, 1}, true);
    Box("Pane", {0, 1, 3}, {2, 2, 0.2f})->gameObject().layer = Layers::kIgnoreRaycast;
    // The wall is 4 wide, so its side edge lies at x = 2. The sphere case starting at x = 2.1 and
    // the tests that query along x = 4 depend on that.
    Box("Wall", {0, 1, 5.5f}, {4, 4, 1})->gameObject().layer = kWallLayer;
  }
};

struct RayCase {
  // gtest finds this by argument-dependent lookup and prints the case's name in failure messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
  // Also becomes part of the test's name, so it must be unique within the table and hold only
  // characters gtest accepts there.
  const char* name;
  glm::vec3 origin;
  // Need not be of unit length. The test normalises it before working out the expected point.
  glm::vec3 direction;
  float maxDistance;
  LayerMask mask;
  QueryTriggerInteraction triggers;
  // Matters for UseGlobal. Cases that ask for Collide or Ignore outright mostly set it the
  // opposite way, to show that the argument wins.
  bool queriesHitTriggers;  // the global setting
  const char* expectedHit;  // null: nothing
  // Not read when expectedHit is null, so those cases just hold 0.
  float expectedDistance;
};

constexpr float kFar = engine::Mathf::Infinity;
constexpr glm::vec3 kAhead{0, 0, 1};
// Leaves out the Ignore Raycast layer, so rays with this mask pass through the pane.
constexpr LayerMask kDefaultRays = Layers::DefaultRaycastLayers();
constexpr LayerMask kEverything = LayerMask::Everything();

// From the usual origin at z = 0 the near faces lie at 1.5 (zone), 2.9 (pane) and 5 (wall), which
// gives the expected distances. A ray from z = 2 starts inside the zone, skips it and meets the
// wall after 5 - 2 = 3. With direction (0, 0, 10) and a limit of 5.5 the answer is still 5, so
// both limit and distance are in metres, not multiples of the direction's length.
const RayCase kRayCases[] = {
    {"DefaultMaskSkipsIgnoreRaycastAndTriggersWhenIgnored",
     {0, 1, 0},
     kAhead,
     kFar,
     kDefaultRays,
     QueryTriggerInteraction::Ignore,
     true,
     "Wall",
     5},
    {"TriggersHitWhenAskedFor",
     {0, 1, 0},
     kAhead,
     kFar,
     kDefaultRays,
     QueryTriggerInteraction::Collide,
     false,
     "Zone",
     1.5f},
    {"GlobalSettingDecidesByDefaultHit",
     {0, 1, 0},
     kAhead,
     kFar,
     kDefaultRays,
     QueryTriggerInteraction::UseGlobal,
     true,
     "Zone",
     1.5f},
    {"GlobalSettingDecidesByDefaultMiss",
     {0, 1, 0},
     kAhead,
     kFar,
     kDefaultRays,
     QueryTriggerInteraction::UseGlobal,
     false,
     "Wall",
     5},
    {"EverythingIncludesIgnoreRaycast",
     {0, 1, 0},
     kAhead,
     kFar,
     kEverything,
     QueryTriggerInteraction::Ignore,
     true,
     "Pane",
     2.9f},
    {"MaskOfOtherLayersMisses",
     {0, 1, 0},
     kAhead,
     kFar,
     LayerMask::Of(Layers::kDefault),
     QueryTriggerInteraction::Ignore,
     true,
     nullptr,
     0},
    {"ShortRayStopsBeforeTheWall",
     {0, 1, 0},
     kAhead,
     4.9f,
     kDefaultRays,
     QueryTriggerInteraction::Ignore,
     true,
     nullptr,
     0},
    {"LongDirectionIsNormalised",
     {0, 1, 0},
     {0, 0, 10},
     5.5f,
     kDefaultRays,
     QueryTriggerInteraction::Ignore,
     true,
     "Wall",
     5},
    {"StartingInsideAColliderDoesNotHitIt",
     {0, 1, 2},
     kAhead,
     kFar,
     kDefaultRays,
     QueryTriggerInteraction::Collide,
     true,
     "Wall",
     3},
    {"StraightDownFindsTheGround",
     {0, 1, 0},
     {0, -1, 0},
     kFar,
     kDefaultRays,
     QueryTriggerInteraction::Ignore,
     true,
     "Ground",
     1},
    {"ZeroDirectionHitsNothing",
     {0, 1, 0},
     {0, 0, 0},
     kFar,
     kEverything,
     QueryTriggerInteraction::Collide,
     true,
     nullptr,
     0},
};

class RayQuery : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayQuery, HitsTheNearestSelectedCollider) {
  const RayCase& c = GetParam();
  // Written for every case before the first cast, so a value left by an earlier case cannot decide
  // a UseGlobal result.
  Physics::SetQueriesHitTriggers(c.queriesHitTriggers);
  engine::RaycastHit hit;
  const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
  // Fatal on a mismatch, because the lines below dereference hit.collider. The conditional keeps
  // the message itself from touching the collider when there was no hit.
  ASSERT_EQ(found, c.expectedHit != nullptr) << (found ? hit.collider->gameObject().name : "no hit");
  // The overload without a hit result must give the same answer for the same arguments.
  EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers), found);
  // Also keeps the zero direction away from normalize below, which would divide by a length of 0.
  if (!found) return;
  EXPECT_EQ(hit.collider->gameObject().name, c.expectedHit);
  EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
  const glm::vec3 unit = glm::normalize(c.direction);
  EXPECT_NEAR(glm::distance(hit.point, c.origin + unit * c.expectedDistance), 0, 1e-3f);
  // Exactly opposite holds here because each expected hit is on a flat face square to its ray; a
  // slanted face would give a value above -1.
  EXPECT_NEAR(glm::dot(hit.normal, unit), -1, 1e-3f) << "faces the ray";
  // Nothing in the fixture's scene has a body, so the hit falls back to the collider's own
  // transform.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, &hit.collider->transform());
}

INSTANTIATE_TEST_SUITE_P(Physics, RayQuery, ::testing::ValuesIn(kRayCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(QueryTest, RayHitOnABodyNamesTheBody) {
  engine::Rigidbody* cat = CatBody({0, 0, 1});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, kAhead, hit, kFar, kDefaultRays, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.rigidbody, cat);
  // With a body present, the hit's transform is the body's.
  EXPECT_EQ(hit.transform, &cat->transform());
  EXPECT_NEAR(hit.distance, 0.8f, 1e-3f) << "the capsule's front at radius 0.2";
  // The cat's own ground check starts inside its capsule.
  ASSERT_TRUE(Physics::Raycast({0, 0.25f, 1}, {0, -1, 0}, hit, 0.5f));
  // The ground is 0.25 below the start, within the 0.5 limit. If the capsule around the start
  // counted as a hit, the cat would be reported instead.
  EXPECT_EQ(hit.collider->gameObject().name, "Ground");
}

// A floating body of two boxes, one on the root and one on a child: hits and overlaps name
// the part that was met.
TEST_F(QueryTest, QueriesNameThePartOfACompoundBody) {
  engine::GameObject* cart = Object("Cart", {10, 1, 0});
  cart->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  // The position is in world space even with a parent: the trailer's box spans z 2.5..3.5 and the
  // cart's -0.5..0.5.
  engine::GameObject* trailer = Object("Trailer", {10, 1, 3}, cart);
  auto* trailerBox = trailer->AddComponent<engine::BoxCollider>();
  trailerBox->SetSize({1, 1, 1});
  auto* body = cart->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 1, -5}, kAhead, hit));
  EXPECT_EQ(hit.collider, cart->GetComponent<engine::BoxCollider>());
  // Cast from the far side so that the trailer is met first: from z = 8 to its face at 3.5 is 4.5.
  ASSERT_TRUE(Physics::Raycast({10, 1, 8}, -kAhead, hit));
  EXPECT_EQ(hit.collider, trailerBox);
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // The sphere reaches back to z = 3.4, which is inside the trailer's box but well clear of the
  // cart's, so one part of the body is returned and not both.
  EXPECT_EQ(Physics::OverlapSphere({10, 1, 4}, 0.6f), (std::vector<engine::Collider*>{trailerBox}));
}

// One sweep and its expected result. The test supplies the length limit and the layer mask, which
// are the same for all cases.
struct SphereCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float radius;
  QueryTriggerInteraction triggers;
  const char* expectedHit;  // null: nothing
  float expectedDistance;   // that the centre travels
};

// The centre stops one radius before a flat face: 5 - 0.25 = 4.75 for the wall. For the edge, the
// rounding is centred at x = 1.96, z = 5.04, and the centres meet at 0.25 + 0.04 = 0.29 apart.
// With 0.14 between them in x, that leaves about 0.254 in z, so the sphere stops near 4.786. The
// sphere starting at z = 4.9 already reaches 5.15, inside the wall, and moves away from it.
const SphereCase kSphereCases[] = {
    {"StopsARadiusShortOfTheWall", {0, 1, 0}, kAhead, 0.25f, QueryTriggerInteraction::Ignore, "Wall", 4.75f},
    {"TriggersWhenAskedFor", {0, 1, 0}, kAhead, 0.25f, QueryTriggerInteraction::Collide, "Zone", 1.25f},
    // A ray from there passes the wall's edge at x = 2; the sphere's side meets it, where the
    // edge is rounded by the 0.04 collision margin.
    {"MeetsAnEdgeARayWouldMiss", {2.1f, 1, 0}, kAhead, 0.25f, QueryTriggerInteraction::Ignore, "Wall", 4.7856f},
    {"LeavingAWallItStartsInHitsNothing", {0, 1, 4.9f}, -kAhead, 0.25f, QueryTriggerInteraction::Ignore, nullptr, 0},
    {"DownToTheGround", {0, 1, 0}, {0, -1, 0}, 0.25f, QueryTriggerInteraction::Ignore, "Ground", 0.75f},
    {"NoRadiusNoSweep", {0, 1, 0}, kAhead, 0, QueryTriggerInteraction::Ignore, nullptr, 0},
};

class SphereQuery : public QueryTest, public ::testing::WithParamInterface<SphereCase> {};

TEST_P(SphereQuery, MeetsTheNearestSelectedCollider) {
  const SphereCase& c = GetParam();
  engine::RaycastHit hit;
  const bool found = Physics::SphereCast(c.origin, c.radius, c.direction, hit, kFar, kDefaultRays, c.triggers);
  ASSERT_EQ(found, c.expectedHit != nullptr) << (found ? hit.collider->gameObject().name : "no hit");
  if (!found) return;
  EXPECT_EQ(hit.collider->gameObject().name, c.expectedHit);
  EXPECT_NEAR(hit.distance, c.expectedDistance, 2e-3f);
  // Uses the measured distance rather than the expected one, so this checks that hit.point and
  // hit.distance agree with each other. For the wall the centre is at z = 4.75 and the point at z
  // = 5, one radius apart.
  const glm::vec3 centre = c.origin + glm::normalize(c.direction) * hit.distance;
  EXPECT_NEAR(glm::distance(hit.point, centre), c.radius, 2e-3f) << "the point is on the sphere";
}

INSTANTIATE_TEST_SUITE_P(Physics, SphereQuery, ::testing::ValuesIn(kSphereCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(QueryTest, SphereCastNamesThePartOfABodyItMeets) {
  engine::Rigidbody* cat = CatBody({0, 0, 1});
  engine::RaycastHit hit;
  // The sphere starts 2 m behind the cat's axis, so its centre travels 2 - 0.2 - 0.1 = 1.7.
  ASSERT_TRUE(
      Physics::SphereCast({0, 0.5f, -1}, 0.1f, kAhead, hit, kFar, kDefaultRays, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.rigidbody, cat);
  EXPECT_EQ(hit.collider, cat->GetComponent<engine::CapsuleCollider>());
  EXPECT_NEAR(hit.distance, 1.7f, 2e-3f) << "the capsule's back at radius 0.2, less the sphere's 0.1";
}

struct OverlapCase {
  friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  glm::vec3 center;
  float radius;
  LayerMask mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> expected;  // in the order the colliders were switched on
};

// The sphere at (0, 1, 3) with radius 1.2 spans y -0.2..2.2 and z 1.8..4.2. It therefore reaches
// the ground, the zone and the pane, but not the wall at z = 5. The small sphere lies wholly
// inside the wall and still finds it, unlike a ray that starts inside a collider.
const OverlapCase kOverlapCases[] = {
    {"EverythingTouchingInOrder",
     {0, 1, 3},
     1.2f,
     kEverything,
     QueryTriggerInteraction::Collide,
     {"Ground", "Zone", "Pane"}},
    {"LayerMaskFilters",
     {0, 1, 3},
     1.2f,
     ~LayerMask::Of(Layers::kIgnoreRaycast),
     QueryTriggerInteraction::Collide,
     {"Ground", "Zone"}},
    {"TriggersLeftOut", {0, 1, 3}, 1.2f, kEverything, QueryTriggerInteraction::Ignore, {"Ground", "Pane"}},
    {"SmallSphereInsideTheWall", {0, 1, 5.5f}, 0.1f, kEverything, QueryTriggerInteraction::Collide, {"Wall"}},
    {"EmptySpace", {0, 1, 10}, 0.5f, kEverything, QueryTriggerInteraction::Collide, {}},
};

class OverlapQuery : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapQuery, FindsEachSelectedColliderOnce) {
  const OverlapCase& c = GetParam();
  std::vector<std::string> names;
  for (const engine::Collider* collider : Physics::OverlapSphere(c.center, c.radius, c.mask, c.triggers))
    names.push_back(collider->gameObject().name);
  // Comparing whole lists checks order and duplicates as well as membership.
  EXPECT_EQ(names, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, OverlapQuery, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Where an overlap starts to find a shape: a sphere of radius 0.25 beside it along X, just
// within and just beyond touching. Shapes are 1 m across along X (unit boxes, spheres and
// capsules of radius 0.5; capsules of height 2), above the ground and away from the scene.
enum class Target { Box, TurnedBox, Sphere, Capsule, CapsuleAlongX, BoxPart, CapsulePart, TriggerOnABody, Mesh };

struct OverlapEdgeCase {
  friend void PrintTo(const OverlapEdgeCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Target target;
  float touchingAt;  // the sphere's distance from the shape's centre where the two touch
};

// A unit box's corner, rounded by Bullet's 4 cm collision margin: 0.46 * sqrt(2) + 0.04.
constexpr float kRoundedBoxCorner = 0.690538f;
// Radius of the probing sphere. Each touching distance is the shape's extent along X plus this,
// such as 0.5 + 0.25 = 0.75 for a box face.
constexpr float kProbe = 0.25f;

// The turned box touches at 0.690538 + 0.25 = 0.940538; a sharp corner would reach 0.7071 instead
// of 0.6905. The capsule along X is 3 m long, so its end is 1.5 from the centre.
const OverlapEdgeCase kOverlapEdgeCases[] = {
    {"BoxFace", Target::Box, 0.5f + kProbe},
    {"TurnedBoxCorner", Target::TurnedBox, kRoundedBoxCorner + kProbe},
    {"Sphere", Target::Sphere, 0.5f + kProbe},
    {"CapsuleSide", Target::Capsule, 0.5f + kProbe},
    {"CapsuleEnd", Target::CapsuleAlongX, 1.5f + kProbe},
    {"BoxPartOfABody", Target::BoxPart, 0.5f + kProbe},
    {"CapsulePartOfABody", Target::CapsulePart, 0.5f + kProbe},
    {"TriggerOnAKinematicBody", Target::TriggerOnABody, 0.5f + kProbe},
    // A flat mesh across X: the sphere touches it at its radius.
    {"MeshSurface", Target::Mesh, kProbe},
};

class OverlapEdge : public QueryTest, public ::testing::WithParamInterface<OverlapEdgeCase> {
 protected:
  // High above the ground and behind the scene, so the probe can meet nothing but the target and
  // the expected lists stay at one entry or none.
  static constexpr glm::vec3 kAt{0, 3, -10};

  // Adds just the object and its shape. The test adds the body and the trigger flag afterwards,
  // which is why several targets share a branch here.
  engine::Collider* AddTarget(Target target) {
    engine::GameObject* object = Object("Target", kAt);
    switch (target) {
      case Target::Box:
      case Target::BoxPart:
        // Relies on a new box collider being a unit cube.
        return object->AddComponent<engine::BoxCollider>();
      case Target::TurnedBox:
        // An eighth of a turn about the vertical points one of the box's upright edges at the
        // probe, which comes along +X.
        object->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
        return object->AddComponent<engine::BoxCollider>();
      case Target::Sphere: {
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.5f);
        return sphere;
      }
      case Target::Capsule:
      case Target::CapsuleAlongX:
      case Target::CapsulePart:
      case Target::TriggerOnABody: {
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        // The height includes the round ends, so 3 puts the tip 1.5 from the centre.
        capsule->SetHeight(target == Target::CapsuleAlongX ? 3.0f : 2.0f);
        // Direction 0 is the X axis, so the probe meets the capsule's end instead of its side.
        if (target == Target::CapsuleAlongX) capsule->SetDirection(0);
        return capsule;
      }
      case Target::Mesh: {
        auto* mesh = object->AddComponent<engine::MeshCollider>();
        // A 2 by 2 square in the plane x = 0, made of two triangles that share the diagonal from
        // corner 0 to corner 2. It has no thickness, so its touching distance is the probe's
        // radius alone.
        mesh->SetMesh({{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}}, {0, 1, 2, 0, 2, 3});
        return mesh;
      }
    }
    // Reached only for a value outside the enum, since each enumerator returns above.
    return nullptr;
  }
};

TEST_P(OverlapEdge, FindsTheShapeFromTouchingOn) {
  const OverlapEdgeCase& c = GetParam();
  engine::Collider* target = AddTarget(c.target);
  // The body joins an object that already has its collider, so the shape has to change from
  // standalone to part of a body and still be found at the same distance.
  if (c.target == Target::BoxPart || c.target == Target::CapsulePart)
    target->gameObject().AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  if (c.target == Target::TriggerOnABody) {
    target->SetIsTrigger(true);
    target->gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  }
  const auto found = [&](float distance) {
    return Physics::OverlapSphere(kAt + glm::vec3(distance, 0, 0), kProbe, kEverything,
                                  QueryTriggerInteraction::Collide);
  };
  // 2 mm to either side of touching: for a box face the probe at 0.748 must find the target and
  // the one at 0.752 must not.
  EXPECT_EQ(found(c.touchingAt - 2e-3f), (std::vector<engine::Collider*>{target}));
  EXPECT_EQ(found(c.touchingAt + 2e-3f), (std::vector<engine::Collider*>{}));
}

INSTANTIATE_TEST_SUITE_P(Physics, OverlapEdge, ::testing::ValuesIn(kOverlapEdgeCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(QueryTest, QueriesSeeCollidersMovedOrSwitchedOffByCode) {
  engine::BoxCollider* wall = world.Find("Wall")->GetComponent<engine::BoxCollider>();
  // The wall's centre moves to 8.5, so its near face is at 8. No step runs before the cast.
  wall->transform().SetPosition({0, 1, 8.5f});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, kAhead, hit, kFar, kDefaultRays, QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.distance, 8, 1e-3f);
  wall->SetEnabled(false);
  // With the wall off nothing is left to hit: this ray ignores the zone as a trigger and its mask
  // leaves out the pane.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, kAhead, kFar, kDefaultRays, QueryTriggerInteraction::Ignore));
}

// Moves that reach a collider in different ways, each followed by queries in the same frame
// (no step between): the query must see where the collider is now.
struct MovedColliderCase {
  friend void PrintTo(const MovedColliderCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool onKinematicBody;  // the wall is a part of a kinematic body rather than static
  bool moveTheParent;    // the wall sits under a holder object, and the holder moves
  bool trigger;          // the wall is a trigger on that body (seen by queries that hit triggers)
};

class MovedColliderQuery : public QueryTest, public testing::WithParamInterface<MovedColliderCase> {};

TEST_P(MovedColliderQuery, TheNextQueryMeetsItWhereItIsNow) {
  const MovedColliderCase& c = GetParam();
  // At the origin, so the mover's offset from its holder equals its world position.
  engine::GameObject* holder = Object("Holder", {0, 0, 0});
  engine::GameObject* mover = Object("Mover", {4, 1, 10}, holder);
  auto* box = mover->AddComponent<engine::BoxCollider>();
  box->SetSize({4, 4, 1});
  box->SetIsTrigger(c.trigger);
  if (c.onKinematicBody) mover->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  const QueryTriggerInteraction triggers =
      c.trigger ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
  const glm::vec3 from{4, 1, 0};  // beside the scene's own wall, zone and pane
  engine::RaycastHit hit;
  // Casting before the first move makes sure the collider has been seen at its old place;
  // otherwise the loop might pass without any move having to be noticed.
  ASSERT_TRUE(Physics::Raycast(from, kAhead, hit, kFar, kDefaultRays, triggers));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_EQ(hit.collider, box);
  // Goes further away, then nearer, then further again, so that a position left over from an
  // earlier round gives a wrong distance in either direction.
  for (float z : {14.0f, 7.0f, 20.0f}) {
    if (c.moveTheParent)
      holder->transform().SetPosition({0, 0, z - 10});
    else
      mover->transform().SetPosition({4, 1, z});
    ASSERT_TRUE(Physics::Raycast(from, kAhead, hit, kFar, kDefaultRays, triggers)) << "moved to " << z;
    EXPECT_NEAR(hit.distance, z - 0.5f, 1e-3f) << "moved to " << z;
    // Exactly one result also rules out the collider being reported twice after a move.
    EXPECT_EQ(Physics::OverlapSphere({4, 1, z}, 0.2f, engine::LayerMask::Everything(), triggers).size(), 1u)
        << "moved to " << z;
  }
  Steps(2);
  ASSERT_TRUE(Physics::Raycast(from, kAhead, hit, kFar, kDefaultRays, triggers));
  // The last position was z = 20, so its face is at 19.5. Stepping must not carry the collider
  // back to where it was.
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f) << "after steps";
}

// The flags are, in order, onKinematicBody, moveTheParent and trigger. No name generator is
// passed, so gtest numbers these tests, and the names appear through PrintTo.
INSTANTIATE_TEST_SUITE_P(QueryTest, MovedColliderQuery,
                         testing::Values(MovedColliderCase{"Static", false, false, false},
                                         MovedColliderCase{"StaticUnderAMovedParent", false, true, false},
                                         MovedColliderCase{"KinematicBody", true, false, false},
                                         MovedColliderCase{"KinematicBodyUnderAMovedParent", true, true, false},
                                         MovedColliderCase{"TriggerOnAKinematicBody", true, false, true},
                                         MovedColliderCase{"TriggerUnderAMovedParent", true, true, true}));

// A collider still follows its object's moves after it, or the object's other physics
// components, came and went: each case changes what is on the mover, then moves it.
enum class Change { SwitchedOffAndOn, OtherColliderSwitchedOff, BodySwitchedOffAndOn };

struct MembershipCase {
  friend void PrintTo(const MembershipCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Change change;
};

class MembershipQuery : public QueryTest, public testing::WithParamInterface<MembershipCase> {};

TEST_P(MembershipQuery, TheColliderFollowsLaterMoves) {
  const MembershipCase& c = GetParam();
  engine::GameObject* mover = Object("Mover", {4, 1, 10});
  auto* box = mover->AddComponent<engine::BoxCollider>();
  box->SetSize({4, 4, 1});
  auto* other = mover->AddComponent<engine::SphereCollider>();
  // A trigger, so the casts below, which ignore triggers, see the box alone whether this collider
  // is on or off.
  other->SetIsTrigger(true);
  auto* body = mover->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  const glm::vec3 from{4, 1, 0};
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(from, kAhead, hit, kFar, kDefaultRays, QueryTriggerInteraction::Ignore));
  switch (c.change) {
    case Change::SwitchedOffAndOn:
      box->SetEnabled(false);
      // A step while the collider is off lets the simulation run without it, rather than seeing
      // both switches at once.
      Steps(1);
      box->SetEnabled(true);
      break;
    case Change::OtherColliderSwitchedOff:
      other->SetEnabled(false);
      break;
    case Change::BodySwitchedOffAndOn:
      // The box stays enabled while its body is off, so it has to leave the body and rejoin it
      // when the body comes back.
      body->SetEnabled(false);
      Steps(1);
      body->SetEnabled(true);
      break;
  }
  Steps(1);
  // Moved after the last step, so the cast itself has to pick up the change: the face is now at 14
  // - 0.5 = 13.5, while a collider left behind would still answer 9.5.
  mover->transform().SetPosition({4, 1, 14});
  ASSERT_TRUE(Physics::Raycast(from, kAhead, hit, kFar, kDefaultRays, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.distance, 13.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(QueryTest, MembershipQuery,
                         testing::Values(MembershipCase{"SwitchedOffAndOn", Change::SwitchedOffAndOn},
                                         MembershipCase{"OtherColliderSwitchedOff", Change::OtherColliderSwitchedOff},
                                         MembershipCase{"BodySwitchedOffAndOn", Change::BodySwitchedOffAndOn}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace physicstest
