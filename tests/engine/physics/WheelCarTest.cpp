#include <cmath>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/WheelCollider.h"

namespace physicstest {
namespace {

using engine::WheelCollider;

// Degrees about up from +Z, positive towards +X (to the right).
float Heading(const engine::Transform& t) {
  const glm::vec3 f = t.forward();
  return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
}

// Where a car's wheels sit in its frame, front wheels first.
constexpr glm::vec3 kWheelSpots[] = {
    {-0.75f, 0.4f, 1.2f}, {0.75f, 0.4f, 1.2f}, {-0.75f, 0.4f, -1.2f}, {0.75f, 0.4f, -1.2f}};

struct TestCar {
  engine::GameObject* object;
  engine::Rigidbody* body;
  std::vector<WheelCollider*> wheels;
};

// A 1000 kg car with a shell above four wheels (radius 0.35 m, 0.2 m of travel) at the
// spots given in its frame; with onAxle they hang from a raised, turned child object.
TestCar AddCar(engine::World& world, const glm::vec3& at, float heading, const glm::vec3 (&spots)[4] = kWheelSpots,
               bool onAxle = false) {
  TestCar car{world.CreateObject("Car"), nullptr, {}};
  car.object->transform().SetPositionAndRotation(at, engine::Quat::Euler(0, heading, 0));
  auto* shell = car.object->AddComponent<engine::BoxCollider>();
  shell->SetSize({1.6f, 0.5f, 3.4f});
  shell->SetCenter({0, 0.6f, 0});
  car.body = car.object->AddComponent<engine::Rigidbody>();
  car.body->SetMass(1000);
  engine::Transform* parent = &car.object->transform();
  if (onAxle) {
    parent = &world.CreateObject("Axle", parent)->transform();
    parent->SetLocalPosition({0, 0.1f, 0});
    parent->SetLocalRotation(engine::Quat::Euler(0, 180, 0));
  }
  for (const glm::vec3& spot : spots) {
    engine::GameObject* w = world.CreateObject("Wheel", parent);
    w->transform().SetPosition(car.object->transform().TransformPoint(spot));
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = 0.35f;
    wheel->suspensionDistance = 0.2f;
    car.wheels.push_back(wheel);
  }
  return car;
}

// A 1000 kg car on four wheels, its front wheels first, heading 30 degrees right of +Z.
class WheelCarTest : public PhysicsTest {
 protected:
  void SetUp() override {
    Ground(200);
    const TestCar built = AddCar(world, {0, 0.4f, 0}, 30);
    car = built.object;
    body = built.body;
    wheels = built.wheels;
    Steps(50);  // settle on the springs
  }
  void Drive(float motor, float brake, float steer, int steps) {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      wheels[i]->motorTorque = motor;
      wheels[i]->brakeTorque = brake;
      wheels[i]->steerAngle = i < 2 ? steer : 0;
    }
    Steps(steps);
  }
  // Along the ground; the springs keep a little bounce.
  float Speed() const {
    const glm::vec3 v = body->velocity();
    return glm::length(glm::vec2(v.x, v.z));
  }

  engine::GameObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  std::vector<WheelCollider*> wheels;
};

TEST_F(WheelCarTest, RestsOnItsWheels) {
  for (WheelCollider* wheel : wheels) {
    EXPECT_TRUE(wheel->isGrounded());
    glm::vec3 position;
    glm::quat rotation;
    wheel->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, wheel->radius, 0.02f) << "the tyre touches the ground";
    const glm::vec3 hardPoint = wheel->transform().position();
    EXPECT_LT(position.y, hardPoint.y) << "hangs below its hard point";
    EXPECT_GT(position.y, hardPoint.y - wheel->suspensionDistance - 1e-3f);
  }
  EXPECT_LT(Speed(), 0.05f);
  EXPECT_NEAR(Heading(car->transform()), 30, 0.5f);
}

TEST_F(WheelCarTest, MotorTorqueDrivesAlongTheHeading) {
  const glm::vec3 start = car->transform().position();
  Drive(50, 0, 0, 150);
  const glm::vec3 moved = car->transform().position() - start;
  EXPECT_GT(glm::length(moved), 2) << "571 N on 1000 kg for 3 s";
  EXPECT_NEAR(std::atan2(moved.x, moved.z) * engine::Mathf::Rad2Deg, 30, 2);
  EXPECT_NEAR(Heading(car->transform()), 30, 2) << "straight on";
  EXPECT_GT(wheels[0]->rpm(), 0) << "rolling forward";
}

TEST_F(WheelCarTest, PositiveSteerAngleTurnsRight) {
  Drive(50, 0, 20, 150);
  EXPECT_GT(Heading(car->transform()), 40);
  glm::vec3 position;
  glm::quat front;
  glm::quat rear;
  wheels[0]->GetWorldPose(position, front);
  wheels[2]->GetWorldPose(position, rear);
  const float frontHeading = std::atan2((front * glm::vec3(0, 0, 1)).x, (front * glm::vec3(0, 0, 1)).z);
  const float rearHeading = std::atan2((rear * glm::vec3(0, 0, 1)).x, (rear * glm::vec3(0, 0, 1)).z);
  EXPECT_NEAR((frontHeading - rearHeading) * engine::Mathf::Rad2Deg, 20, 0.5f) << "the front wheel is turned";
}

TEST_F(WheelCarTest, FullBrakeStopsTheCar) {
  Drive(50, 0, 0, 150);
  ASSERT_GT(Speed(), 1);
  Drive(0, 99999, 0, 150);
  EXPECT_LT(Speed(), 0.05f);
  const glm::vec3 stopped = car->transform().position();
  Steps(50);
  const glm::vec3 drift = car->transform().position() - stopped;
  EXPECT_LT(glm::length(glm::vec2(drift.x, drift.z)), 0.01f) << "held by the brakes";
}

// Wheels need not be children of the car's object: under a turned, raised axle they carry
// the car exactly as wheels placed at the same spots straight under it.
TEST_F(PhysicsTest, WheelsUnderAnAxleCarryTheCarLikeWheelsPlacedDirectly) {
  Ground(50);
  // Rear wheels further out than the front ones, so that the axle's turn matters.
  constexpr glm::vec3 kSpots[] = {
      {-0.75f, 0.4f, 1.2f}, {0.75f, 0.4f, 1.2f}, {-0.75f, 0.4f, -1.6f}, {0.75f, 0.4f, -1.6f}};
  engine::Rigidbody* direct = AddCar(world, {-5, 0.4f, 0}, 0, kSpots).body;
  engine::Rigidbody* onAxle = AddCar(world, {5, 0.4f, 0}, 0, kSpots, true).body;
  Steps(100);
  EXPECT_NEAR(onAxle->position().y, direct->position().y, 1e-3f);
  EXPECT_NEAR(glm::angle(onAxle->rotation() * glm::inverse(direct->rotation())), 0, 1e-3f) << "tipped alike";
}

// Grounds of every shape a wheel's ray may meet: once the car has settled, each tyre's
// lowest point (from its centre along the car's down) lies on the surface.
enum class GroundShape { WideBox, RotatedPlank, Slope, Sphere, Mesh, BoxOnABody, UnderATriggerZone };

struct GroundCase {
  const char* name;
  GroundShape shape;
};

void PrintTo(const GroundCase& c, std::ostream* out) { *out << c.name; }

const GroundCase kGroundCases[] = {
    // A general convex cast stops short of a box this wide by up to a centimetre.
    {"WideBox", GroundShape::WideBox},
    // Narrower than the car's track unless turned with it: a ray tested against the
    // box's world axes misses.
    {"BoxTurnedWithTheCar", GroundShape::RotatedPlank},
    {"TiltedBox", GroundShape::Slope},
    {"Sphere", GroundShape::Sphere},
    {"TriangleMesh", GroundShape::Mesh},
    {"BoxOnAKinematicBody", GroundShape::BoxOnABody},
    {"GroundUnderATriggerZone", GroundShape::UnderATriggerZone},
};

class WheelGround : public PhysicsTest, public ::testing::WithParamInterface<GroundCase> {
 protected:
  static constexpr float kHeading = 30;
  static constexpr float kSlope = 8;  // degrees, about the car's right

  // Builds the ground; returns how far a point lies above its surface.
  std::function<float(const glm::vec3&)> BuildGround(GroundShape shape) {
    const glm::quat heading = engine::Quat::Euler(0, kHeading, 0);
    switch (shape) {
      case GroundShape::WideBox:
        Ground(200);
        return [](const glm::vec3& p) { return p.y; };
      case GroundShape::RotatedPlank:
        Box("Plank", {0, -0.5f, 0}, {1.8f, 1, 8})->transform().SetRotation(heading);
        return [](const glm::vec3& p) { return p.y; };
      case GroundShape::Slope: {
        const glm::quat tilt = heading * engine::Quat::Euler(kSlope, 0, 0);
        Box("Slope", {0, -0.5f, 0}, {10, 1, 10})->transform().SetRotation(tilt);
        const glm::vec3 up = tilt * glm::vec3(0, 1, 0);
        const glm::vec3 onTop = glm::vec3(0, -0.5f, 0) + up * 0.5f;
        return [up, onTop](const glm::vec3& p) { return glm::dot(p - onTop, up); };
      }
      case GroundShape::Sphere: {
        constexpr float kRadius = 30;
        Object("Hill", {0, -kRadius, 0})->AddComponent<engine::SphereCollider>()->SetRadius(kRadius);
        return [](const glm::vec3& p) { return glm::length(p - glm::vec3(0, -kRadius, 0)) - kRadius; };
      }
      case GroundShape::Mesh:
        Object("Floor", {0, 0, 0})
            ->AddComponent<engine::MeshCollider>()
            ->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
        return [](const glm::vec3& p) { return p.y; };
      case GroundShape::BoxOnABody: {
        engine::BoxCollider* deck = Box("Deck", {0, -0.5f, 0}, {20, 1, 20});
        deck->gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return [](const glm::vec3& p) { return p.y; };
      }
      case GroundShape::UnderATriggerZone:
        Ground();
        Box("Zone", {0, 0.3f, 0}, {6, 1, 6}, true);
        return [](const glm::vec3& p) { return p.y; };
    }
    return nullptr;
  }
};

TEST_P(WheelGround, TyresRestOnTheSurface) {
  const auto height = BuildGround(GetParam().shape);
  const TestCar car = AddCar(world, {0, 0.6f, 0}, kHeading);
  const std::vector<WheelCollider*>& wheels = car.wheels;
  for (WheelCollider* wheel : wheels) wheel->brakeTorque = 99999;  // stays put on the slope
  Steps(150);
  const glm::vec3 down = car.object->transform().rotation() * glm::vec3(0, -1, 0);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(wheels[i]->isGrounded());
    glm::vec3 centre;
    glm::quat rotation;
    wheels[i]->GetWorldPose(centre, rotation);
    EXPECT_NEAR(height(centre + down * wheels[i]->radius), 0, 2e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, WheelGround, ::testing::ValuesIn(kGroundCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace physicstest
