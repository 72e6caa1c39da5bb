// Arbitrary bytes as a scene file and as a template file, with every component type of
// the game registered and the game's own asset folder behind them (the templates and
// assets the input names are the real ones). A scene the loader accepts is then played
// as the game plays a scene: started headless from the start-up scene on a data folder of
// its own, for a few dozen frames, and shut down, because what the loader lets through
// is used after load. Refusing the file with a SceneDataError is fine; anything else that
// escapes, or a sanitizer report, is a finding.
#include <fcntl.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDataError.h"
#include "game/GameTypes.h"

namespace {

// A folder of our own: the loaders read files, and a played scene must lie among the
// assets' scenes, so the folder holds a copy of the game's assets and the data folder.
const std::string& WorkFolder() {
  static const std::string folder = [] {
    std::string path = "/tmp/towncat-fuzz-XXXXXX";
    if (!::mkdtemp(path.data())) std::abort();
    std::filesystem::copy(TOWNCAT_ASSETS_DIR, path + "/assets", std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(path + "/data");
    return path;
  }();
  return folder;
}

const std::string& InputPath() {
  static const std::string path = WorkFolder() + "/assets/scenes/Fuzz.scene.json";
  return path;
}

void WriteInput(const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(InputPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

// The input as the game's start scene, for the frames: the start-up scene's one, then
// the input's.
void Play() {
  engine::RunOptions options;
  options.headless = true;
  options.seeded = true;
  options.dataDir = WorkFolder() + "/data";
  options.assetsDir = WorkFolder() + "/assets";
  options.scene = "Fuzz";
  engine::Application game(options);
  try {
    game.Start();
    for (int frame = 0; frame < 40; ++frame) game.Frame();
  } catch (const engine::SceneDataError&) {
  }
  game.Shutdown();
}

// Templates stay loaded between inputs.
engine::Assets& GameAssets() {
  static engine::Assets assets(WorkFolder() + "/assets");
  return assets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterGameTypes();
  engine::ProjectSettings::Load(GameAssets());  // the layer names scenes use
  engine::Log::SetStderrEnabled(false);         // a warning per odd value would drown the fuzzer's own lines
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Assets& assets = GameAssets();
  WriteInput(data, size);
  bool accepted = false;
  try {
    (void)engine::LoadSceneFile(assets, InputPath());
    accepted = true;
  } catch (const engine::SceneDataError&) {
  }
  if (accepted) Play();
  try {
    (void)engine::LoadTemplateFile(assets, InputPath());
  } catch (const engine::SceneDataError&) {
  }
  return 0;
}
