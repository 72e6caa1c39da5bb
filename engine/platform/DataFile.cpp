/*
 * Loads a whole regular file into a string under a byte cap, or throws a DataFileError that says
 * why. The overload taking a kind looks up the cap and hands it to the other one. That one opens
 * the path, examines the open descriptor rather than the path, and reads until end of file. Failed
 * system calls go through Fail, which sorts errno into a reason.
 */
#include "engine/platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

using Reason = DataFileError::Reason;

[[noreturn]] void Fail(const std::string& path, int err) {
  // ENOTDIR counts as missing too: in a/b, where a is a plain file, there is nothing to find.
  if (err == ENOENT || err == ENOTDIR) throw DataFileError(Reason::Missing, path + ": file not found");
  const Reason reason = err == EACCES || err == EPERM ? Reason::NotPermitted : Reason::Unreadable;
  throw DataFileError(reason, path + ": cannot be read (" + std::strerror(err) + ")");
}

// Closes the file on every way out of ReadDataFile, the throwing ones included. Copying is deleted
// because two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::size_t MaxBytesOf(DataKind kind) {
  switch (kind) {
    case DataKind::SceneData:
      return 64u << 20;
    case DataKind::Sound:
      return 64u << 20;
    case DataKind::Font:
      return 32u << 20;
    case DataKind::InputScript:
      return 1u << 20;
    case DataKind::StoredSettings:
      return 1u << 20;
    case DataKind::SavedProgress:
      return 16u << 20;
  }
  // Reached only by a value outside the enumerators; a cap of 0 then refuses a file holding even
  // one byte.
  return 0;
}

std::string ReadDataFile(const std::string& path, DataKind kind) { return ReadDataFile(path, MaxBytesOf(kind)); }

std::string ReadDataFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO returns at once; it is refused below.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) Fail(path, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) Fail(path, errno);
  if (!S_ISREG(info.st_mode)) throw DataFileError(Reason::NotAFile, path + ": not a regular file");
  const auto tooLarge = [&] {
    return DataFileError(Reason::TooLarge, path + ": larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();

  // Read to the end rather than to the size seen: the file may change while it is read.
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      // The buffer grows only while it is within the cap, so it stays at or below maxBytes + 4096
      // even if the file keeps growing. With a cap of 10, a 10-byte file fills the buffer, grows
      // it to 4106, reads 0 and is accepted.
      if (bytes.size() > maxBytes) throw tooLarge();
      bytes.resize(bytes.size() + 4096);
    }
    const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(path, errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The last growth leaves room past the cap, so what was read into it is checked once more.
  if (done > maxBytes) throw tooLarge();
  bytes.resize(done);
  return bytes;
}

}  // namespace engine
