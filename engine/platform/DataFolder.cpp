/*
 * Keeps one process-wide folder path, set by SetPath or worked out by the first call to Path, and
 * creates the folder at that moment. Failure to create it is only logged, and the path stays in
 * use.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::optional<std::string>& Chosen() {
  static std::optional<std::string> path;
  return path;
}

void Create(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) Log::Warning("cannot create data folder " + path + ": " + ec.message());
}

}  // namespace

std::string DataFolder::FromEnvironment() {
  // A variable set to nothing counts as unset. With only XDG_DATA_HOME=/data set, the result is
  // /data/towncat.
  if (const char* dir = std::getenv("TOWNCAT_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/towncat";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/towncat";
  return "./towncat-data";
}

const std::string& DataFolder::Path() {
  auto& chosen = Chosen();
  if (!chosen) {
    chosen = FromEnvironment();
    Create(*chosen);
  }
  return *chosen;
}

void DataFolder::SetPath(const std::string& path) {
  Chosen() = path;
  Create(path);
}

}  // namespace engine
