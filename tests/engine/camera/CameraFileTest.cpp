// Rig settings from scene files, and bad ones refused with file, object and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/camera/CameraTypes.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/LookAtCamera.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "support/Process.h"

namespace engine {
namespace {

// Writes scene text to a folder of its own and loads it through the same entry point as a real
// scene, so errors carry a real file name.
class CameraFiles : public testing::Test {
 protected:
  void SetUp() override {
    // Has to come before any Load, since the files name their components by strings such as
    // "FreeLookCamera".
    RegisterCameraTypes();
    // The stream in Load creates the file but not its folder.
    std::filesystem::create_directories(root_ / "scenes");
  }

  BuiltObjects Load(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back. Another call in the same test would overwrite the file.
    std::ofstream(root_ / "scenes/Rig.scene.json") << text;
    Assets assets(root_.string());
    return LoadSceneFile(assets, (root_ / "scenes/Rig.scene.json").string());
  }

  testsupport::TempFolder folder_;  // of its own: builds side by side run the same cases at once
  // Initialised from folder_, so it must stay declared after it: members are initialised in order
  // of declaration.
  std::filesystem::path root_ = folder_.path();
};

TEST_F(CameraFiles, FillsTheOrbitSettingsAndKeepsDefaults) {
  const BuiltObjects built = Load(R"({"objects": [
    {"name": "Cat"},
    {"name": "Rig", "components": [
      {"type": "FreeLookCamera", "priority": 12, "follow": {"ref": "Cat"}, "lookAt": {"ref": "Cat"},
       "xAxis": {"value": 30, "maxSpeed": 200, "inputAxisName": "Look X"},
       "yAxis": {"value": 0.8},
       "recenterToTargetHeading": {"enabled": true, "recenteringTime": 0.25},
       "bindingMode": "World", "topRig": [5, 2]},
      {"type": "LookAtCamera", "priority": 9, "followOffset": [0, 1, -2], "blendTime": 0.2}]}]})");
  // Roots come in file order, so Cat is at 0 and Rig at 1.
  GameObject* rig = built.roots.at(1);
  const auto* orbit = rig->GetComponent<FreeLookCamera>();
  ASSERT_NE(orbit, nullptr);
  EXPECT_EQ(orbit->priority, 12);
  // The file refers to the object by name, and the loader turns that into the object's transform.
  EXPECT_EQ(orbit->follow.get(), &built.roots.at(0)->transform());
  EXPECT_FLOAT_EQ(orbit->xAxis.value, 30);
  EXPECT_FLOAT_EQ(orbit->xAxis.maxSpeed, 200);
  EXPECT_EQ(orbit->xAxis.inputAxisName, "Look X");
  // A nested object changes only the keys it lists: xAxis gives value, maxSpeed and inputAxisName,
  // and its range stays as the type set it.
  EXPECT_FLOAT_EQ(orbit->xAxis.minValue, -180) << "keys not given keep their defaults";
  EXPECT_FLOAT_EQ(orbit->yAxis.value, 0.8f);
  EXPECT_FLOAT_EQ(orbit->yAxis.maxValue, 1);
  EXPECT_EQ(orbit->yAxis.inputAxisName, "Mouse Y");
  EXPECT_TRUE(orbit->recenterToTargetHeading.enabled);
  EXPECT_FLOAT_EQ(orbit->recenterToTargetHeading.recenteringTime, 0.25f);
  // Likewise left out of the file, next to two fields of the same block that were given.
  EXPECT_FLOAT_EQ(orbit->recenterToTargetHeading.waitTime, 1);
  EXPECT_EQ(orbit->bindingMode, OrbitBinding::World);
  EXPECT_EQ(orbit->topRig, glm::vec2(5, 2));
  const auto* close = rig->GetComponent<LookAtCamera>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->followOffset, glm::vec3(0, 1, -2));
  EXPECT_FLOAT_EQ(close->blendTime, 0.2f);
}

struct BadCase {
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
  // Also becomes the test's name through the lambda at the end of the table, so it must be unique
  // and made of letters, digits or underscores.
  const char* name;
  const char* component;
  const char* mentions;
};

// CameraFiles already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BadCameraFiles : public CameraFiles, public testing::WithParamInterface<BadCase> {};

TEST_P(BadCameraFiles, AreRefusedNamingFileObjectAndField) {
  try {
    // Each row supplies just the component. The object around it is always called Rig, which the
    // message is then required to name.
    Load(std::string(R"({"objects": [{"name": "Rig", "components": [)") + GetParam().component + "]}]}");
    FAIL() << "accepted a bad file";
  } catch (const SceneDataError& e) {
    const std::string message = e.what();
    // The parts are searched for separately, so the wording and order around them may change
    // without breaking the test.
    for (const char* part : {"Rig.scene.json", "object 'Rig'", GetParam().mentions})
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

// The empty range has both ends at 1, so equal limits are refused and not only reversed ones. The
// number 1 for enabled shows that numbers are not converted to booleans.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadCameraFiles,
    testing::Values(
        BadCase{"UnknownAxisKey", R"({"type": "FreeLookCamera", "xAxis": {"speed": 3}})", "unknown key 'speed'"},
        BadCase{"AxisNotAnObject", R"({"type": "FreeLookCamera", "yAxis": 0.5})", "FreeLookCamera.yAxis"},
        BadCase{"EmptyAxisRange", R"({"type": "FreeLookCamera", "yAxis": {"minValue": 1, "maxValue": 1}})", "minValue"},
        BadCase{"WrongRecenteringType", R"({"type": "FreeLookCamera", "recenterToTargetHeading": {"enabled": 1}})",
                "expected true or false"},
        BadCase{"UnknownBinding", R"({"type": "LookAtCamera", "bindingMode": "Orbit"})", "LookAtCamera.bindingMode"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine
