/*
 * Writes a small scene file to a temporary folder, loads it through the registered component types
 * and compares the particle system's fields with the JSON. A second scene with a wrongly typed
 * value must then be refused with an error that names its key.
 */
#include "engine/particles/ParticleTypes.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "support/Process.h"

namespace engine {
namespace {

TEST(ParticleTypes, SystemLoadsFromASceneAndBadKeysAreNamed) {
  RegisterParticleTypes();
  testsupport::TempFolder folder;
  Assets assets(folder.path());
  const std::string scene = folder / "Fireworks.scene.json";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before LoadSceneFile reads it.
  std::ofstream(scene) << R"({"objects": [{"name": "Fireworks", "components": [{"type": "ParticleSystem",
      "duration": 1.5, "looping": false, "emissionRate": 0, "burstCount": 40, "startColor": [1, 0.8, 0.2, 1],
      "colorOverLifetime": [[1, 1, 1, 1], [1, 1, 1, 0]], "sizeOverLifetime": [1, 0.2], "gravityModifier": 0.3}]}]})";
  const BuiltObjects built = LoadSceneFile(assets, scene);
  const auto* system = built.roots.at(0)->GetComponent<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->duration, 1.5f);
  EXPECT_FALSE(system->looping);
  EXPECT_EQ(system->burstCount, 40);
  EXPECT_EQ(system->startColor, glm::vec4(1, 0.8f, 0.2f, 1));
  ASSERT_EQ(system->colorOverLifetime.size(), 2u);
  EXPECT_EQ(system->colorOverLifetime[1].w, 0.0f);
  EXPECT_EQ(system->sizeOverLifetime, (std::vector<float>{1, 0.2f}));

  // Opening the same path again replaces the first scene; the second size here is a string where a
  // number belongs.
  std::ofstream(scene) << R"({"objects": [{"name": "Fireworks", "components": [{"type": "ParticleSystem",
      "sizeOverLifetime": [1, "big"]}]}]})";
  try {
    LoadSceneFile(assets, scene);
    ADD_FAILURE() << "accepted";
  } catch (const SceneDataError& e) {
    EXPECT_NE(std::string(e.what()).find("sizeOverLifetime"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine
