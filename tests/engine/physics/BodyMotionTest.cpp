/*
 * Moves rigid bodies through fixed 0.02 s steps and checks where they end up after walking,
 * sliding, turning, jumping, being pushed or falling. MovePosition, MoveRotation and AddForce are
 * requests carried out by the next world.Step, so a test asks, steps, and only then reads the
 * body. Where a resting height or start point matters, a few steps run first to let contacts
 * settle. The fixture gives each test a world of its own.
 */
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestScene.h"

namespace physicstest {
namespace {

using engine::ForceMode;

// Walks the body by MovePosition each fixed step, as the cat's controller does.
class Walker final : public engine::Component {
 public:
  glm::vec3 velocity{0.0f};
  // Aims from where the body is now, not from a running target, so distance lost to a wall is not
  // made up later. Needs a Rigidbody on the same object.
  void FixedUpdate() override {
    auto* body = GetComponent<engine::Rigidbody>();
    body->MovePosition(body->position() + velocity * engine::Time::fixedDeltaTime());
  }
};

TEST_F(PhysicsTest, MovePositionReachesThePoseInTheStepAndStopsAtAWall) {
  Ground();
  Box("Wall", {0, 1, 3.5f}, {4, 2, 1});  // front face at z = 3
  engine::Rigidbody* cat = CatBody({0, 0, 0});
  auto* walker = cat->gameObject().AddComponent<Walker>();
  Steps(10);  // settle on the ground
  const float restHeight = cat->position().y;
  EXPECT_NEAR(restHeight, 0, 0.02f);

  walker->velocity = {0, 0, 2};
  Steps(25);
  EXPECT_NEAR(cat->position().z, 1.0f, 1e-3f) << "free walking covers exactly what was asked";
  EXPECT_NEAR(cat->position().y, restHeight, 0.01f);

  // Unblocked, this would end at z = 5; the wall's face at 3 less the capsule's radius of 0.2
  // gives 2.8.
  Steps(100);  // asks for 4 more metres
  EXPECT_NEAR(cat->position().z, 3.0f - 0.2f, 0.02f) << "stopped with the capsule against the wall";
  EXPECT_NEAR(cat->position().y, restHeight, 0.02f) << "still on the ground, not climbing the wall";
  EXPECT_EQ(cat->transform().position(), cat->position()) << "the transform follows the body";

  // Only the z part is blocked: x still gains 2 m/s * 0.5 s = 1 m, which stays within the wall's
  // width of -2 to 2.
  walker->velocity = {2, 0, 2};  // into the wall at 45 degrees: slides along it
  const float x = cat->position().x;
  Steps(25);
  EXPECT_NEAR(cat->position().x - x, 1.0f, 0.05f);
  EXPECT_LT(cat->position().z, 2.81f);
}

// A cat just over the top of a box, turned and tilted by `slope` degrees about its right,
// moved once: moves along or off the face go as asked, moves into it stop on it and slide.
struct FaceMoveCase {
  const char* name;
  float slope;
  // Multiplied by the 0.02 s step, so 5 along z is a move of 0.1 m; y runs along the face's
  // normal, negative into the box.
  glm::vec3 velocity;  // in the box's frame, for one step
  bool reachesTarget;
};

void PrintTo(const FaceMoveCase& c, std::ostream* out) { *out << c.name; }

// In the last case the climb and the drop cancel: 5 * sin 10 - 0.8816 * cos 10 is about 0. The
// move is level in the world, yet ends about 18 mm under the rising face.
const FaceMoveCase kFaceMoveCases[] = {
    {"AlongTheFace", 0, {0, 0, 5}, true},
    {"OffTheFace", 0, {0, 1, 2}, true},
    {"DownIntoTheFace", 0, {0, -2, 2}, false},
    {"AlongATiltedFace", 10, {0, 0, 5}, true},
    {"LevelUpATiltedFace", 10, {0, -0.8816f, 5}, false},  // tan(10 degrees) * 5 into it
};

class FaceMoves : public PhysicsTest, public ::testing::WithParamInterface<FaceMoveCase> {};

TEST_P(FaceMoves, SlideOnTheFaceOrGoAsAsked) {
  const FaceMoveCase& c = GetParam();
  const glm::quat tilt = engine::Quat::Euler(0, 30, 0) * engine::Quat::Euler(-c.slope, 0, 0);
  Box("Deck", {0, -0.5f, 0}, {20, 1, 20})->transform().SetRotation(tilt);
  const glm::vec3 up = tilt * glm::vec3(0, 1, 0);
  // The box turns about its centre, so the middle of its top face shifts with the tilt.
  const glm::vec3 onTop = glm::vec3(0, -0.5f, 0) + up * 0.5f;
  engine::Rigidbody* cat = CatBody(onTop + up * 1e-3f);
  cat->SetUseGravity(false);
  Steps(2);
  const glm::vec3 start = cat->position();
  const glm::vec3 move = tilt * c.velocity * kStep;
  cat->MovePosition(start + move);
  Steps(1);
  const glm::vec3 moved = cat->position() - start;
  // Measured from the cat's origin. The capsule stays upright, so on the 10 degree slope it
  // touches with its origin 0.2 * (1 - cos 10), about 3 mm, above the plane.
  const float height = glm::dot(cat->position() - onTop, up);
  EXPECT_GT(height, -5e-3f) << "not into the box";
  if (c.reachesTarget) {
    EXPECT_NEAR(glm::length(moved - move), 0, 1e-3f);
  } else {
    // DownIntoTheFace asks for -0.04 m along the normal, so the cat must end above -0.035 here.
    EXPECT_GT(glm::dot(moved, up), glm::dot(move, up) + 5e-3f) << "held up by the face";
    const glm::vec3 along = move - up * glm::dot(move, up);
    EXPECT_GT(glm::dot(moved, glm::normalize(along)), 0.5f * glm::length(along)) << "slides on";
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, FaceMoves, ::testing::ValuesIn(kFaceMoveCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, MoveRotationTurnsTheBodyInTheStep) {
  Ground();
  engine::Rigidbody* cat = CatBody({0, 0, 0});
  Steps(5);
  const glm::quat turned = engine::Quat::Euler(0, 90, 0);
  cat->MoveRotation(turned);
  Steps(1);
  // q and -q are the same turn, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(cat->rotation(), turned)), 1, 1e-4f);
  EXPECT_NEAR(glm::dot(cat->transform().forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
}

// An impulse of 3 on 0.5 kg gives 6 m/s. With gravity near 9.8 the rise is 36 / 19.6, about 1.8 m,
// and the flight lasts about 1.2 s, so the 2 s loop sees both peak and landing.
TEST_F(PhysicsTest, JumpImpulseLiftsTheCatAbout1point8AndItLands) {
  Ground();
  engine::Rigidbody* cat = CatBody({0, 0, 0}, 0.5f);
  Steps(10);
  const float restHeight = cat->position().y;
  cat->AddForce({0, 3, 0}, ForceMode::Impulse);
  float highest = restHeight;
  for (int i = 0; i < 100; ++i) {
    world.Step(kStep);
    highest = std::max(highest, cat->position().y);
  }
  EXPECT_NEAR(highest - restHeight, 1.8f, 0.1f) << "6 m/s straight up";
  EXPECT_NEAR(cat->position().y, restHeight, 0.02f) << "back on the ground after 2 s";
  EXPECT_NEAR(cat->velocity().y, 0, 0.1f);
}

struct ForceCase {
  friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  ForceMode mode;
  glm::vec3 push;
  float mass;
  float expectedSpeedAfterOneStep;
};

// With kStep = 0.02 the speeds are 4 / 2 = 2, then 4, then 100 / 2 * 0.02 = 1, then 100 * 0.02 =
// 2. A mass other than 1 is what tells the modes apart.
const ForceCase kForceCases[] = {
    {"ImpulseDividesByMass", ForceMode::Impulse, {4, 0, 0}, 2, 2},
    {"VelocityChangeIgnoresMass", ForceMode::VelocityChange, {4, 0, 0}, 2, 4},
    {"ForceActsOverTheStep", ForceMode::Force, {100, 0, 0}, 2, 100 / 2.0f * kStep},
    {"AccelerationActsOverTheStepWhateverTheMass", ForceMode::Acceleration, {100, 0, 0}, 2, 100 * kStep},
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsDocumented) {
  const ForceCase& c = GetParam();
  engine::GameObject* ball = Object("Ball", {0, 5, 0});
  ball->AddComponent<engine::SphereCollider>();
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->SetMass(c.mass);
  body->SetUseGravity(false);
  body->AddForce(c.push, c.mode);
  Steps(1);
  EXPECT_NEAR(body->velocity().x, c.expectedSpeedAfterOneStep, 1e-4f);
  Steps(1);
  EXPECT_NEAR(body->velocity().x, c.expectedSpeedAfterOneStep, 1e-4f) << "applied once";
}

INSTANTIATE_TEST_SUITE_P(Physics, ForceModes, ::testing::ValuesIn(kForceCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, KinematicBodyIsMovedOnlyByCodeAndPushesDynamicOnes) {
  Ground();
  engine::GameObject* pusher = Object("Pusher", {0, 0.5f, -2});
  pusher->AddComponent<engine::BoxCollider>();
  auto* kinematic = pusher->AddComponent<engine::Rigidbody>();
  kinematic->SetIsKinematic(true);
  engine::GameObject* crate = Object("Crate", {0, 0.5f, 0});
  crate->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
  crate->AddComponent<engine::Rigidbody>();
  Steps(20);
  EXPECT_EQ(pusher->transform().position(), glm::vec3(0, 0.5f, -2)) << "gravity does not move it";
  // 100 steps of 0.04 m take the pusher from z = -2 to 2. Its front face is then at 2.5 and the
  // crate's half size is 0.4, so a crate touching it has its centre near 2.9.
  for (int i = 0; i < 100; ++i) {
    kinematic->MovePosition(kinematic->position() + glm::vec3(0, 0, 2 * kStep));
    world.Step(kStep);
  }
  EXPECT_NEAR(pusher->transform().position().z, 2, 1e-3f);
  EXPECT_GT(crate->transform().position().z, 2.8f) << "pushed ahead of the kinematic box";
}

TEST_F(PhysicsTest, BodySwitchedBetweenKinematicAndDynamicMovesAsItIsNow) {
  Ground();
  engine::GameObject* crate = Object("Crate", {0, 2, 0});
  crate->AddComponent<engine::BoxCollider>();
  auto* body = crate->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  Steps(20);
  EXPECT_EQ(crate->transform().position().y, 2) << "held where it is";
  body->SetIsKinematic(false);
  Steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "fell onto the ground";
  body->SetIsKinematic(true);
  body->MovePosition({0, 3, 0});
  // One step is enough to get there; the rest show that gravity no longer pulls the body down.
  Steps(20);
  EXPECT_NEAR(crate->transform().position().y, 3, 1e-3f) << "held where code put it";
}

TEST_F(PhysicsTest, SwitchedOffBodyKeepsItsVelocityForLater) {
  engine::GameObject* ball = Object("Ball", {0, 5, 0});
  ball->AddComponent<engine::SphereCollider>();
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({1, 0, 0});
  Steps(50);
  EXPECT_NEAR(ball->transform().position().x, 1, 1e-3f);
  body->SetEnabled(false);
  Steps(50);
  EXPECT_NEAR(ball->transform().position().x, 1, 1e-3f) << "out of the simulation";
  // No velocity is set again, so the second metre comes from the 1 m/s kept while the body was
  // off.
  body->SetEnabled(true);
  Steps(50);
  EXPECT_NEAR(ball->transform().position().x, 2, 1e-3f);
}

TEST_F(PhysicsTest, MeshGroundCarriesBodiesAndAnswersRays) {
  engine::GameObject* ground = Object("Ground", {0, 0, 0});
  // A 10 x 10 square at y = 0 from two triangles, wound upwards.
  ground->AddComponent<engine::MeshCollider>()->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                                        {0, 1, 2, 0, 2, 3});
  // With x = z the cat comes down on the diagonal the two triangles share, so the seam itself must
  // hold it.
  engine::Rigidbody* cat = CatBody({1, 1, 1});
  Steps(100);
  EXPECT_NEAR(cat->position().y, 0, 0.02f);
  engine::RaycastHit hit;
  // Well to the side of the cat, so the ray meets the mesh and not the capsule.
  ASSERT_TRUE(engine::Physics::Raycast({-2, 3, 2}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, ground->GetComponent<engine::MeshCollider>());
  EXPECT_NEAR(hit.distance, 3, 1e-3f);
}

}  // namespace
}  // namespace physicstest
