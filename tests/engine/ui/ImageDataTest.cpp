// An Image's drawing fields as scene data writes them.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "support/Process.h"

namespace {

class ImageData : public ::testing::Test {
 protected:
  // The scene text names its component by the string "Image", so the types are registered before
  // each test loads anything.
  void SetUp() override { engine::RegisterUiTypes(); }

  // Wraps one component's JSON in a scene with a single object. The unnamed stream dies at the end
  // of its statement, which flushes and closes the file before LoadSceneFile reads it.
  engine::BuiltObjects Load(const std::string& image) {
    const std::string path = folder / "Bar.scene.json";
    std::ofstream(path) << R"({"objects": [{"name": "Bar", "components": [)" + image + "]}]}";
    return engine::LoadSceneFile(assets, path);
  }

  // Stays above assets, which is built from its path and, as the later member, is destroyed first.
  testsupport::TempFolder folder;
  engine::Assets assets{folder.path()};
};

TEST_F(ImageData, HowItIsDrawnComesFromTheFile) {
  auto built = Load(R"({"type": "Image", "imageType": "Filled", "fillAmount": 0.25})");
  const auto* image = built.roots.front()->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->type, engine::ImageType::Filled);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
}

TEST_F(ImageData, AnUnknownImageTypeNamesTheField) {
  try {
    Load(R"({"type": "Image", "imageType": "Tiled"})");
    FAIL() << "accepted an unknown image type";
  } catch (const engine::SceneDataError& e) {
    EXPECT_NE(std::string(e.what()).find("field 'Image.imageType'"), std::string::npos) << e.what();
  }
}

}  // namespace
