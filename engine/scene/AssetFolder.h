#pragma once
// Where a run finds its assets: --assets, else $TOWNCAT_ASSETS_DIR, else beside the
// program itself, never at a path fixed when it was built, so that an
// installed game runs from anywhere with its source tree gone. The places, in order:
//   <program's folder>/../share/towncat   the installed layout (bin/towncat, share/towncat/)
//   <program's folder>/../assets          a build tree (build/app/towncat, build/assets:
//                                         a link the build makes to the source's assets)
// A place counts when it holds project.json.
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct AssetFolderNotFound : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The places looked at for a program at programPath, in order.
std::vector<std::string> AssetFolderPlaces(const std::string& programPath);

// The first of AssetFolderPlaces that holds project.json; throws AssetFolderNotFound
// naming every place looked at.
std::string FindAssetFolder(const std::string& programPath);

// The asset folder of a run: `chosen` (--assets) when not empty, else `environment`
// ($TOWNCAT_ASSETS_DIR) when set and not empty, else FindAssetFolder(programPath).
std::string ChooseAssetFolder(const std::string& chosen, const char* environment, const std::string& programPath);

// This process's own program file (empty when the system does not say).
std::string ProgramPath();

}  // namespace engine
