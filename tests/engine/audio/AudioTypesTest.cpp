/*
 * Loads a scene holding an audio source and checks that its clip and settings arrive, then that a
 * clip path naming a folder is refused. The component type must be registered before the first
 * load.
 */
#include "engine/audio/AudioTypes.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "support/Process.h"

namespace engine {
namespace {

TEST(AudioTypes, SourceLoadsFromASceneWithItsClip) {
  RegisterAudioTypes();
  testsupport::TempFolder folder;
  // Clips come from the game's own assets while the scene lies in a temporary folder, so the scene
  // file need not be under the asset root.
  Assets assets(TOWNCAT_ASSETS_DIR);
  const std::string scene = folder / "Speaker.scene.json";
  std::ofstream(scene) << R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource",
      "clip": {"asset": "sounds/meow.wav"}, "volume": 0.5, "loop": true, "playOnAwake": false, "pitch": 1.5}]}]})";
  const BuiltObjects built = LoadSceneFile(assets, scene);
  const auto* source = built.roots.at(0)->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_EQ(source->clip()->name(), "meow");
  EXPECT_EQ(source->volume(), 0.5f);
  EXPECT_TRUE(source->loop());
  EXPECT_FALSE(source->playOnAwake());
  EXPECT_EQ(source->pitch(), 1.5f);

  // Opening the stream again truncates the file, so the second load sees only this text.
  std::ofstream(scene) << R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource",
      "clip": {"asset": "scenes"}}]}]})";
  EXPECT_THROW(LoadSceneFile(assets, scene), SceneDataError) << "a folder is no sound";
}

}  // namespace
}  // namespace engine
