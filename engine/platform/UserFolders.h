#pragma once
// The folders a run keeps its files in, one for each kind as the XDG base directories
// have it: saved progress in $XDG_DATA_HOME/towncat (~/.local/share/towncat), the stored
// settings in $XDG_CONFIG_HOME/towncat (~/.config/towncat), the navigation cache in
// $XDG_CACHE_HOME/towncat (~/.cache/towncat) and the log in $XDG_STATE_HOME/towncat
// (~/.local/state/towncat). A variable that is unset, empty or not an absolute path is
// ignored, as the XDG rules say. --data-dir or $TOWNCAT_DATA_DIR keep all four in one
// folder (a test, a fresh game). Without $HOME, a folder its variable does not name is
// ./towncat-data.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct UserFolders {
  std::string data;    // Data.ws, and the lock of a running game
  std::string config;  // settings.json
  std::string cache;   // navmesh-<Scene>.cache
  std::string state;   // towncat.log, towncat.log.1

  // Reads a variable: nullptr when it is not set.
  using Lookup = std::function<const char*(const char*)>;

  static UserFolders AllIn(const std::string& folder);
  static UserFolders FromEnvironment(const Lookup& lookup);
  static UserFolders FromEnvironment();  // this process's environment

  // Each folder once, in the order above.
  std::vector<std::string> Distinct() const;
  // What a folder of these holds, for messages: "data", "config", "cache" or "state"
  // (the first of them it is).
  const char* KindOf(const std::string& folder) const;
};

}  // namespace engine
