#pragma once
// Asset folders for runs that must not use a part of the game's own.
#include <filesystem>

#include "support/Process.h"

namespace testsupport {

// The game's assets without the navigation meshes shipped with them, in `assets`: the
// town's mesh is built and cached then. Folders are linked, files copied (the game opens
// no file through a link).
inline void AssetsWithoutShippedMeshes(const TempFolder& assets) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(TOWNCAT_ASSETS_DIR)) {
    const fs::path to = fs::path(assets.path()) / entry.path().filename();
    if (entry.path().filename() == "navmesh") continue;
    if (entry.is_directory())
      fs::create_directory_symlink(entry.path(), to);
    else
      fs::copy_file(entry.path(), to);
  }
}

}  // namespace testsupport
