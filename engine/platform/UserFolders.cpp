/*
 * Works out the four folders from environment variables, passed in as a lookup function so that a
 * caller can supply its own. One override variable puts all four in the same place; otherwise each
 * is resolved separately by BaseFolder(). Folders may therefore coincide, which Distinct() and
 * KindOf() allow for.
 */
#include "engine/platform/UserFolders.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// $variable/towncat when the variable holds an absolute path, else ~/fallback/towncat,
// else (no home) the one folder beside the caller.
std::string BaseFolder(const UserFolders::Lookup& lookup, const char* variable, const char* fallback) {
  if (const char* base = lookup(variable); base && base[0] == '/') return std::string(base) + "/towncat";
  if (const char* home = lookup("HOME"); home && *home) return std::string(home) + "/" + fallback + "/towncat";
  return "./towncat-data";
}

}  // namespace

UserFolders UserFolders::AllIn(const std::string& folder) { return {folder, folder, folder, folder}; }

UserFolders UserFolders::FromEnvironment(const Lookup& lookup) {
  // The override is used exactly as given: nothing is appended, and a relative path is accepted.
  if (const char* dir = lookup("TOWNCAT_DATA_DIR"); dir && *dir) return AllIn(dir);
  return {BaseFolder(lookup, "XDG_DATA_HOME", ".local/share"), BaseFolder(lookup, "XDG_CONFIG_HOME", ".config"),
          BaseFolder(lookup, "XDG_CACHE_HOME", ".cache"), BaseFolder(lookup, "XDG_STATE_HOME", ".local/state")};
}

UserFolders UserFolders::FromEnvironment() {
  return FromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

std::vector<std::string> UserFolders::Distinct() const {
  std::vector<std::string> folders;
  for (const std::string* folder : {&data, &config, &cache, &state})
    if (std::find(folders.begin(), folders.end(), *folder) == folders.end()) folders.push_back(*folder);
  return folders;
}

// Paths are compared as text in this order, so after AllIn() the answer is "data"; a path matching
// none of the first three gives "state".
const char* UserFolders::KindOf(const std::string& folder) const {
  if (folder == data) return "data";
  if (folder == config) return "config";
  if (folder == cache) return "cache";
  return "state";
}

}  // namespace engine
