#pragma once
// The persistent folders of a run (engine/platform/UserFolders.h): saved progress in the
// data folder, --data-dir, else $TOWNCAT_DATA_DIR, else $XDG_DATA_HOME/towncat, else
// ~/.local/share/towncat; the settings, the cache and the log in folders of their own
// kind unless --data-dir or $TOWNCAT_DATA_DIR keeps them all in one. A folder the game
// makes is the user's alone (mode 0700).
//
// A run uses only folders that are the user's own: owned by them and writable by nobody
// else. Anyone else who could write there could put a link or a FIFO under one of the
// game's file names, and the game would write where they chose or hang. Inside such a
// folder the user's own links (a save kept in a synced folder) are followed as ever.
#include <stdexcept>
#include <string>

#include "engine/platform/UserFolders.h"

namespace engine {

// A data folder no game may use, or one that another game is using; the message says why.
struct DataFolderRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataFolder {
 public:
  // The folders in use; resolved from the environment and created on first use unless set.
  static const UserFolders& Folders();
  static const std::string& Path() { return Folders().data; }
  static const std::string& ConfigPath() { return Folders().config; }
  static const std::string& CachePath() { return Folders().cache; }
  static const std::string& StatePath() { return Folders().state; }
  // Keeps everything in one folder (command line, tests) and creates it.
  static void SetPath(const std::string& path);
  // Throws DataFolderRefused when the folder is missing, not a folder, owned by another
  // user, or writable by its group or by others; the message names it as the `kind`
  // folder ("data", "config", ...).
  static void CheckIsPrivate(const std::string& path, const std::string& kind = "data");
};

}  // namespace engine
