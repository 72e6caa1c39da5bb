#pragma once
// The persistent data folder: --data-dir, else $TOWNCAT_DATA_DIR, else
// $XDG_DATA_HOME/towncat, else ~/.local/share/towncat. A folder the game makes is the
// user's alone (mode 0700).
//
// A run uses only a folder that is the user's own: owned by them and writable by nobody
// else. Anyone else who could write there could put a link or a FIFO under one of the
// game's file names, and the game would write where they chose or hang. Inside such a
// folder the user's own links (a save kept in a synced folder) are followed as ever.
#include <stdexcept>
#include <string>

namespace engine {

// A data folder no game may use, or one that another game is using; the message says why.
struct DataFolderRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataFolder {
 public:
  // The folder in use; resolved from the environment on first use unless set.
  static const std::string& Path();
  // Chooses the folder explicitly (command line, tests) and creates it.
  static void SetPath(const std::string& path);
  // The default from the environment, without creating anything.
  static std::string FromEnvironment();
  // Throws DataFolderRefused when the folder is missing, not a folder, owned by another
  // user, or writable by its group or by others.
  static void CheckIsPrivate(const std::string& path);
};

}  // namespace engine
