/*
 * Takes an exclusive flock on a file in the folder and keeps the descriptor open, since closing it
 * releases the lock.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/Log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
  const std::string path = folder + "/towncat.lock";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    Log::Warning("cannot lock the data folder (" + path + ": " + std::strerror(errno) + ")");
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved before close, which may change errno. Closing by hand is needed because the destructor
  // does not run when a constructor throws.
  const int err = errno;
  ::close(fd_);
  fd_ = -1;
  if (err == EWOULDBLOCK) throw DataFolderInUse("the data folder " + folder + " is in use by another towncat");
  Log::Warning("cannot lock the data folder (" + path + ": " + std::strerror(err) + ")");
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
