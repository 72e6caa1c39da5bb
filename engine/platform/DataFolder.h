#pragma once
// The persistent data folder: --data-dir, else $TOWNCAT_DATA_DIR, else
// $XDG_DATA_HOME/towncat, else ~/.local/share/towncat.
#include <string>

namespace engine {

class DataFolder {
 public:
  // The folder in use; resolved from the environment on first use unless set.
  static const std::string& Path();
  // Chooses the folder explicitly (command line, tests) and creates it.
  static void SetPath(const std::string& path);
  // The default from the environment, without creating anything.
  static std::string FromEnvironment();
};

}  // namespace engine
