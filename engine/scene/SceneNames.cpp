/*
 * Lists the scene files of an asset folder and checks names against that list. Each check reads
 * the directory again, so a scene file added during the run is found without a restart.
 */
#include "engine/scene/SceneNames.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/platform/Quoted.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {
constexpr std::string_view kSceneSuffix = ".scene.json";
}  // namespace

std::vector<std::string> SceneNamesIn(const std::string& assetRoot) {
  std::vector<std::string> names;
  std::error_code error;
  // With an error code passed in, a folder that cannot be opened gives no entries instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(assetRoot + "/scenes", error)) {
    const std::string file = entry.path().filename().string();
    // "Game.scene.json" gives "Game"; the size test keeps a file called just ".scene.json" from
    // giving an empty name.
    if (file.size() > kSceneSuffix.size() && file.ends_with(kSceneSuffix) && entry.is_regular_file(error))
      names.push_back(file.substr(0, file.size() - kSceneSuffix.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsSceneName(const std::string& assetRoot, const std::string& name) {
  const std::vector<std::string> names = SceneNamesIn(assetRoot);
  // Relies on the sorted order in which SceneNamesIn returns the names.
  return std::binary_search(names.begin(), names.end(), name);
}

std::string UnknownSceneMessage(const std::string& assetRoot, const std::string& name) {
  std::string list;
  for (const std::string& scene : SceneNamesIn(assetRoot)) list += (list.empty() ? "" : ", ") + scene;
  return "no scene " + Quoted(name) +
         (list.empty() ? " (the asset folder has no scenes)" : " (the scenes are " + list + ")");
}

void FieldTraits<SceneName>::Load(const Json& v, SceneName& out, LoadContext& ctx) {
  std::string name = ctx.ReadString(v);
  if (!IsSceneName(ctx.assets().root(), name)) ctx.Fail(UnknownSceneMessage(ctx.assets().root(), name));
  out = SceneName(std::move(name));
}

}  // namespace engine
