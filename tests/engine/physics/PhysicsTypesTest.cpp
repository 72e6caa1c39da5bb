/*
 * Checks the physics components from two sides: how scene JSON fills their fields, and which
 * triangles the colliders hand out for the navigation mesh. The loading tests register the physics
 * types, write a scene to a temporary folder and read it back through LoadSceneFile, so they cover
 * the whole path from text to component. The triangle tests skip files and build colliders
 * directly on an object in a local world.
 */
#include "engine/physics/PhysicsTypes.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "support/Process.h"

namespace engine {
namespace {

class PhysicsTypes : public ::testing::Test {
 protected:
  void SetUp() override { RegisterPhysicsTypes(); }
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // loader opens the file. A second call in one test would overwrite the first scene.
  BuiltObjects Load(const std::string& json) {
    std::ofstream(scene) << json;
    return LoadSceneFile(assets, scene);
  }
  testsupport::TempFolder folder;
  Assets assets{TOWNCAT_ASSETS_DIR};
  // Built from folder, so it must stay declared after it: members are initialised in order of
  // declaration.
  std::string scene = folder / "Physics.scene.json";
};

TEST_F(PhysicsTypes, SceneFilesSetEveryField) {
  const BuiltObjects built = Load(R"({"objects": [
    {"name": "Car", "components": [
      {"type": "Rigidbody", "mass": 900, "drag": 0.5, "angularDrag": 1, "isKinematic": true, "useGravity": false,
       "constraints": ["FreezeRotationX", "FreezeRotationZ"]},
      {"type": "BoxCollider", "size": [2, 1, 4], "center": [0, 0.5, 0]},
      {"type": "SphereCollider", "radius": 3, "isTrigger": true},
      {"type": "CapsuleCollider", "radius": 0.3, "height": 1.5, "direction": 2},
      {"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 2, 1]},
      {"type": "WheelCollider", "center": [0, -0.1, 0], "radius": 0.4, "suspensionDistance": 0.25,
       "suspensionSpring": 30000, "suspensionDamper": 4000, "motorTorque": 50, "brakeTorque": 10,
       "steerAngle": -15}]}]})");
  const GameObject& car = *built.roots.at(0);
  const auto* body = car.GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->mass(), 900);
  EXPECT_EQ(body->drag(), 0.5f);
  EXPECT_EQ(body->angularDrag(), 1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(body->useGravity());
  // The list of names in the JSON becomes one value with both flags set.
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);

  const auto* box = car.GetComponent<BoxCollider>();
  EXPECT_EQ(box->size(), glm::vec3(2, 1, 4));
  EXPECT_EQ(box->center(), glm::vec3(0, 0.5f, 0));
  // The JSON leaves isTrigger out for the box, so this checks the default, beside the sphere that
  // sets it.
  EXPECT_FALSE(box->isTrigger());
  const auto* sphere = car.GetComponent<SphereCollider>();
  EXPECT_EQ(sphere->radius(), 3);
  EXPECT_TRUE(sphere->isTrigger());
  const auto* capsule = car.GetComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->radius(), 0.3f);
  EXPECT_EQ(capsule->height(), 1.5f);
  EXPECT_EQ(capsule->direction(), 2);
  const auto* mesh = car.GetComponent<MeshCollider>();
  EXPECT_EQ(mesh->vertices().size(), 3u);
  EXPECT_EQ(mesh->triangles(), (std::vector<std::int32_t>{0, 2, 1}));
  const auto* wheel = car.GetComponent<WheelCollider>();
  EXPECT_EQ(wheel->center, glm::vec3(0, -0.1f, 0));
  EXPECT_EQ(wheel->radius, 0.4f);
  EXPECT_EQ(wheel->suspensionDistance, 0.25f);
  EXPECT_EQ(wheel->suspensionSpring, 30000);
  EXPECT_EQ(wheel->suspensionDamper, 4000);
  EXPECT_EQ(wheel->motorTorque, 50);
  EXPECT_EQ(wheel->brakeTorque, 10);
  EXPECT_EQ(wheel->steerAngle, -15);
}

TEST_F(PhysicsTypes, UnknownConstraintIsRefusedNamingObjectAndField) {
  try {
    Load(R"({"objects": [{"name": "Cat", "components": [{"type": "Rigidbody", "constraints": ["FreezeTail"]}]}]})");
    // Reached only if Load returns. An exception of another type is not caught here and fails the
    // test as well.
    FAIL() << "loaded";
  } catch (const SceneDataError& e) {
    // The message has to lead a scene's author to the mistake, so it must hold the file, the
    // object, the field and the refused value.
    const std::string message = e.what();
    EXPECT_NE(message.find("Physics.scene.json"), std::string::npos) << message;
    EXPECT_NE(message.find("Cat"), std::string::npos) << message;
    EXPECT_NE(message.find("constraints"), std::string::npos) << message;
    EXPECT_NE(message.find("FreezeTail"), std::string::npos) << message;
  }
}

// Each shape's triangles for the navigation mesh: inside its bounds and wound outwards
// (for these convex shapes, away from the shape's centre).
struct TriangleCase {
  friend void PrintTo(const TriangleCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Adds the collider to the given object and returns it; the object keeps it, so the caller must
  // not delete it.
  std::function<Collider*(GameObject&)> make;
};

// The box and the capsule sit off the object's origin, so their triangles must take in the
// collider's centre as well as the transform.
const TriangleCase kTriangleCases[] = {
    {"Box",
     [](GameObject& o) {
       auto* box = o.AddComponent<BoxCollider>();
       box->SetSize({2, 1, 3});
       box->SetCenter({0.5f, 0, 0});
       return box;
     }},
    {"Sphere",
     [](GameObject& o) {
       auto* sphere = o.AddComponent<SphereCollider>();
       sphere->SetRadius(0.7f);
       return sphere;
     }},
    {"CapsuleAlongX",
     [](GameObject& o) {
       auto* capsule = o.AddComponent<CapsuleCollider>();
       capsule->SetRadius(0.3f);
       capsule->SetHeight(2);
       capsule->SetDirection(0);
       capsule->SetCenter({0, 0.3f, 0});
       return capsule;
     }},
};

class ColliderTriangles : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(ColliderTriangles, CoverTheShapeFacingOutwards) {
  World world;
  GameObject* object = world.CreateObject("Shape");
  // Position, rotation and scale all differ from the identity, so leaving any of them out moves
  // triangles outside the bounds or changes their size.
  object->transform().SetPosition({3, 1, -2});
  object->transform().SetRotation(Quat::Euler(20, 40, 0));
  object->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  const Collider* collider = GetParam().make(*object);
  std::vector<glm::vec3> triangles;
  collider->AppendWorldTriangles(triangles);
  // 36 points are 12 triangles, the fewest that close a box with two to a face.
  ASSERT_GE(triangles.size(), 36u);
  ASSERT_EQ(triangles.size() % 3, 0u);
  // These shapes are symmetric about their centre, so the centre of the world bounds is the
  // shape's centre too, which the winding check below relies on.
  const Bounds bounds = collider->bounds();
  float area = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const glm::vec3& a = triangles[i];
    const glm::vec3 n = glm::cross(triangles[i + 1] - a, triangles[i + 2] - a);
    area += glm::length(n) / 2;
    const glm::vec3 centroid = (a + triangles[i + 1] + triangles[i + 2]) / 3.0f;
    // The normal must point the same way as the line from the centre to the triangle. A triangle
    // without area has a zero normal and fails too, since 0 is not greater than 0.
    EXPECT_GT(glm::dot(n, centroid - bounds.center), 0) << "triangle " << i / 3 << " faces inwards";
    for (int k = 0; k < 3; ++k) {
      // The margin of 1e-4 allows for rounding, as corners may lie exactly on the bounds.
      EXPECT_TRUE(glm::all(glm::lessThanEqual(triangles[i + k], bounds.max() + 1e-4f)));
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(triangles[i + k], bounds.min() - 1e-4f)));
    }
  }
  EXPECT_GT(area, 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, ColliderTriangles, ::testing::ValuesIn(kTriangleCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MeshColliderTriangles, SkipTrianglesWithIndicesOutOfRange) {
  World world;
  GameObject* object = world.CreateObject("Ground");
  object->transform().SetPosition({0, 2, 0});
  auto* mesh = object->AddComponent<MeshCollider>();
  // Three vertices allow indices 0 to 2. The second triangle uses 3, one past the end, and the
  // third uses -1; each is dropped whole, leaving the first, raised by the object's y of 2.
  mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 1, 3, 2, -1, 0});
  std::vector<glm::vec3> triangles;
  mesh->AppendWorldTriangles(triangles);
  EXPECT_EQ(triangles, (std::vector<glm::vec3>{{0, 2, 0}, {0, 2, 1}, {1, 2, 0}}));
}

}  // namespace
}  // namespace engine
