/*
 * Picks the asset folder from an explicit choice, the environment's value, or places derived from
 * the program's path, in that order.
 */
#include "engine/scene/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::vector<std::string> AssetFolderPlaces(const std::string& programPath) {
  // A program at /opt/bin/towncat gives /opt/share/towncat, then /opt/assets. Normalising works on
  // the text alone, without following links.
  const std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
  return {(folder / "../share/towncat").lexically_normal().string(),
          (folder / "../assets").lexically_normal().string()};
}

std::string FindAssetFolder(const std::string& programPath) {
  std::string tried;
  for (const std::string& place : AssetFolderPlaces(programPath)) {
    // With an error code, a place that cannot be examined counts as not found and the search goes
    // on.
    std::error_code ec;
    if (std::filesystem::is_regular_file(place + "/project.json", ec)) return place;
    tried += (tried.empty() ? "" : ", ") + place;
  }
  throw AssetFolderNotFound("no asset folder beside the program (looked in " + tried + "); name one with --assets DIR");
}

std::string ChooseAssetFolder(const std::string& chosen, const char* environment, const std::string& programPath) {
  if (!chosen.empty()) return chosen;
  // getenv returns null for an unset variable, so the pointer is tested before its first
  // character.
  if (environment && *environment) return environment;
  return FindAssetFolder(programPath);
}

std::string ProgramPath() {
  std::error_code ec;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

}  // namespace engine
