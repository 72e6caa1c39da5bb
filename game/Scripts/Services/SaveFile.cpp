/*
 * Reads the saved progress as raw bytes and replaces it through the engine's atomic write. A
 * missing file counts as an empty save, while other failures to open or read throw FileError, so a
 * caller can tell a first run from an unreadable save.
 */
#include "Scripts/Services/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"

namespace {

// Far beyond any real record; a larger file is not read into memory at all.
constexpr std::size_t kMaxSaveBytes = 16u << 20;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
  throw engine::FileError("cannot " + what + " " + path + ": " + std::strerror(err));
}

// Owns one file descriptor and closes it on every way out, exceptions included. Copying is deleted
// because two owners would close the same number twice; a negative value from a failed open is
// never closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::vector<unsigned char> SaveFile::ReadOrCreate() const {
  const Descriptor file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno != ENOENT) Fail("open", path_, errno);
    // Failure to create the file is only logged, since an empty result is still a valid start.
    const Descriptor created(::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (created.Get() < 0) engine::Log::Warning("cannot create " + path_ + ": " + std::strerror(errno));
    return {};
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) Fail("read", path_, errno);
  // The limit is 16 x 1,048,576 = 16,777,216 bytes; a file of exactly that size is still read.
  if (static_cast<std::size_t>(info.st_size) > kMaxSaveBytes)
    throw engine::FileError(path_ + " is " + std::to_string(info.st_size) + " bytes, too large for saved progress");

  std::vector<unsigned char> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  // One read may return less than asked: with 100 bytes wanted and 60 received, the next call asks
  // for 40 at offset 60.
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before any data came, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("read", path_, errno);
    if (n == 0) break;  // shrank while we read: take what is there
    done += static_cast<std::size_t>(n);
  }
  // Cuts off the zero-filled tail when the file ended early.
  bytes.resize(done);
  return bytes;
}

void SaveFile::Replace(std::span<const unsigned char> bytes) const { engine::WriteFileAtomically(path_, bytes); }

std::string SaveFile::KeepAside() const { return engine::KeepAside(path_); }
