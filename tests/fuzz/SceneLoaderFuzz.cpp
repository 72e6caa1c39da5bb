// Arbitrary bytes as a scene file and as a template file, with every component type of
// the game registered and the game's own asset folder behind them (the templates and
// assets the input names are the real ones). Refusing the file with a SceneDataError is
// fine; anything else that escapes, or a sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDataError.h"

namespace {

// A file of our own for the input: the loaders read files.
const std::string& InputPath() {
  static const std::string path = [] {
    std::string folder = "/tmp/towncat-fuzz-XXXXXX";
    if (!::mkdtemp(folder.data())) std::abort();
    return folder + "/Fuzz.json";
  }();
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

// Templates stay loaded between inputs.
engine::Assets& GameAssets() {
  static engine::Assets assets(TOWNCAT_ASSETS_DIR);
  return assets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterGameTypes();
  engine::ProjectSettings::Load(GameAssets());  // the layer names scenes use
  engine::Log::SetStderrEnabled(false);  // a warning per odd value would drown the fuzzer's own lines
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Assets& assets = GameAssets();
  WriteInput(data, size);
  try {
    (void)engine::LoadSceneFile(assets, InputPath());
  } catch (const engine::SceneDataError&) {
  }
  try {
    (void)engine::LoadTemplateFile(assets, InputPath());
  } catch (const engine::SceneDataError&) {
  }
  return 0;
}
