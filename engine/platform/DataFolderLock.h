#pragma once
// Holds the data folder for one running game: a lock on "towncat.lock" in it, taken
// for the life of the object and let go by the system when the process ends in any
// way. A second game on the same folder would race the first one's saves, so the lock
// fails closed: when it cannot be had at all (the lock file is a folder, a link or not
// readable, or the folder is read-only and holds none), no game runs.
#include <string>

#include "engine/platform/DataFolder.h"

namespace engine {

struct DataFolderInUse : DataFolderRefused {
  using DataFolderRefused::DataFolderRefused;
};

class DataFolderLock {
 public:
  // Throws DataFolderInUse when another game holds the folder, DataFolderRefused when
  // the lock cannot be taken; both say so in one line, naming it as the `kind` folder.
  explicit DataFolderLock(const std::string& folder, const std::string& kind = "data");
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace engine
