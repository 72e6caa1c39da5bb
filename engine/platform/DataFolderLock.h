#pragma once
// Holds the data folder for one running game: a lock on "towncat.lock" in it, taken
// for the life of the object and let go by the system when the process ends in any
// way. A second game on the same folder would race the first one's saves.
#include <stdexcept>
#include <string>

namespace engine {

struct DataFolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataFolderLock {
 public:
  // Throws DataFolderInUse when another game holds the folder. A folder where the lock
  // file cannot be made at all (read-only) is used unlocked, with a warning.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace engine
