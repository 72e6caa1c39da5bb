// The renderer's components as scene files name them.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "DataErrorMatcher.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelMaterial.h"
#include "engine/render/ProceduralPose.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "support/TestDataFolder.h"

namespace engine {
namespace {

// Loads scenes written as JSON text through real files and checks what reaches the components.
// SetUp puts the assets that scenes refer to under root, Load writes the scene beside them and
// hands the built objects to the world, and the tests read values back or expect the load to be
// refused. The assets have to be on disk before Load, and a later Load overwrites the same scene
// file.
struct RenderSceneData : testing::Test {
  std::string root = testsupport::TestDataFolder() + "/render-assets";
  Assets assets{root};
  World world;

  // The registry outlives a suite, and this runs for RenderSceneData and again for BadRenderField,
  // so a group is registered only while its probe type is absent.
  static void SetUpTestSuite() {
    if (!TypeRegistry::Instance().Find("MeshRenderer")) RegisterRenderTypes();
    if (!TypeRegistry::Instance().Find("Animator")) RegisterAnimationTypes();
  }
  void SetUp() override {
    std::filesystem::create_directories(root);
    Write("cat.pose.json", R"({"poses": [{"state": "Idle", "parts": {"Head": {"position": [0, -0.1, 0]}}}]})");
    Write("ginger.json", R"({"color": "#FF8000"})");
    Write("cat.controller.json", R"({"states": [{"name": "Idle", "length": 1, "loop": true}]})");
  }
  // The stream is a temporary, closed at the end of the statement, so the file is whole before a
  // loader opens it.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(root + "/" + name) << text; }
  void Load(const std::string& sceneJson) {
    Write("test.scene.json", sceneJson);
    BuiltObjects built = LoadSceneFile(assets, root + "/test.scene.json");
    world.Adopt(std::move(built.objects), true);
  }
};

TEST_F(RenderSceneData, EveryComponentReadsItsFields) {
  // The mesh sits on the child Head, the part name used in cat.pose.json, so the checks also show
  // that Cat's material and pose reach its children.
  Load(R"({"objects": [
    {"name": "Lighting", "components": [{"type": "SceneLighting", "ambientLight": [0.1, 0.2, 0.3, 1],
                                         "fogMode": "ExponentialSquared", "fogDensity": 0.05, "skyFromFog": false}]},
    {"name": "Sun", "components": [{"type": "Light", "color": [1, 0.9, 0.8, 1], "intensity": 1.5}]},
    {"name": "Cat", "components": [
       {"type": "Animator", "controller": {"asset": "cat.controller.json"}},
       {"type": "ProceduralPose", "poses": {"asset": "cat.pose.json"}, "animator": {"ref": "Cat"}},
       {"type": "ModelMaterial", "material": {"asset": "ginger.json"}},
       {"type": "ModelVisibility"}],
     "children": [{"name": "Head", "components": [{"type": "MeshRenderer", "mesh": "Roof", "castShadow": true}]}]}
  ]})");
  world.Step(1.0f / 60);

  const RenderSettings& settings = world.Get<RenderSettings>();
  EXPECT_EQ(settings.ambientLight, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(settings.fogMode, FogMode::ExponentialSquared);
  EXPECT_FLOAT_EQ(settings.fogDensity, 0.05f);
  EXPECT_FALSE(settings.skyFromFog);
  EXPECT_FLOAT_EQ(world.FindObjectOfType<Light>()->intensity, 1.5f);

  GameObject* cat = world.Find("Cat");
  const MeshRenderer* head = cat->GetComponentInChildren<MeshRenderer>();
  EXPECT_EQ(head->mesh(), PrimitiveType::Roof);
  EXPECT_EQ(head->shadowOwner(), &head->gameObject());
  // #FF8000 from ginger.json is 255, 128, 0; the scene itself gives the head no colour.
  EXPECT_EQ(head->color(), (Color{1, 128 / 255.0f, 0, 1})) << "painted by the material";
  // After one step the pose may be only partly blended in, so the expected height is the file's
  // -0.1 times the current weight: at weight 0.5, -0.05. Checking that the weight is above 0 keeps
  // an unposed head from passing.
  EXPECT_NEAR(head->transform().localPosition().y, -0.1f * cat->GetComponent<ProceduralPose>()->weight(0), 1e-6f)
      << "posed from the animator";
  EXPECT_GT(cat->GetComponent<ProceduralPose>()->weight(0), 0.0f);
}

struct BadField {
  friend void PrintTo(const BadField& c, std::ostream* os) { *os << c.component; }
  const char* component;
  const char* message;
};

// RenderSceneData already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadRenderField : public RenderSceneData, public testing::WithParamInterface<BadField> {};

TEST_P(BadRenderField, NamesTheFileObjectAndField) {
  ExpectRefused(
      [this](const std::string& component) {
        Load(R"({"objects": [{"name": "Thing", "components": [)" + component + "]}]}");
      },
      GetParam().component, root + "/test.scene.json: object 'Thing': " + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadRenderField,
                         testing::Values(BadField{R"({"type": "MeshRenderer", "mesh": "Pyramid"})",
                                                  "field 'MeshRenderer.mesh': unknown mesh 'Pyramid'"},
                                         BadField{R"({"type": "SceneLighting", "fogMode": "Thick"})",
                                                  "field 'SceneLighting.fogMode': unknown fog mode 'Thick'"},
                                         BadField{R"({"type": "ProceduralPose", "poses": {"asset": "missing.json"}})",
                                                  "field 'ProceduralPose.poses': asset 'missing.json' not found"}));

}  // namespace
}  // namespace engine
