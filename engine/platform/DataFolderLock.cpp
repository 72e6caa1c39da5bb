/*
 * Claims a folder by opening towncat.lock in it and taking an exclusive flock, which lasts as long
 * as the descriptor stays open. The constructor either ends with the lock held or throws.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder, const std::string& kind) {
  const std::string path = folder + "/towncat.lock";
  // The destructor does not run when the constructor throws, so the descriptor is closed here. The
  // reason arrives as a finished string, so close cannot change the errno it came from.
  const auto refuse = [&](const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw DataFolderRefused("cannot lock the " + kind + " folder (" + path + ": " + why + ")");
  };
  // Non-blocking, so that a FIFO in its place is refused below instead of hanging the open.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd_ < 0) refuse(errno == ELOOP ? "a symbolic link" : std::strerror(errno));
  struct stat info {};
  if (::fstat(fd_, &info) != 0) refuse(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) refuse("not a regular file");
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  const int err = errno;
  if (err == EWOULDBLOCK) {
    ::close(fd_);
    fd_ = -1;
    throw DataFolderInUse("the " + kind + " folder " + folder + " is in use by another towncat");
  }
  refuse(std::strerror(err));
}

// Closing lets the lock go; the file stays behind, and its presence alone keeps nobody out.
DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
