/*
 * Replaces a file by writing a temporary one beside it and renaming that into place, clears away
 * leftover temporaries, and renames files that must be kept. WriteFileAtomically goes through
 * mkostemp, write, fsync, close, rename and folder sync in that order, so that the name does not
 * point at bytes still waiting to be flushed. A failure after the temporary is made unlinks it
 * before Fail throws. RemoveStaleTemporaries knows such files by the same mark and length the
 * writer uses, so the two must change together.
 */
#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

constexpr int kMaxAsideTries = 100;
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryUniqueLength = 6;  // the XXXXXX mkostemp fills in

// "<file>.tmp-" and six letters or digits, as mkostemp makes them.
bool IsTemporaryName(std::string_view name) {
  // The tail is 5 + 6 = 11 characters. "a.json.tmp-a1B2c3" matches, and so does
  // "a.json.tmp-moving", as "moving" has six letters; a bare ".tmp-a1B2c3" does not, having no
  // file name before the mark.
  const std::size_t tail = kTemporaryMark.size() + kTemporaryUniqueLength;
  if (name.size() <= tail || name.substr(name.size() - tail, kTemporaryMark.size()) != kTemporaryMark) return false;
  for (const char c : name.substr(name.size() - kTemporaryUniqueLength))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

[[noreturn]] void Fail(const std::string& path, const char* what, int err) {
  throw FileError("cannot write " + path + ": " + what + ": " + std::strerror(err));
}

#if defined(__EMSCRIPTEN__)
extern "C" void towncat_persist_data();  // the page's: copies the data folder to the browser's storage

// A page's files live in memory: the page copies them to the browser's storage.
void SyncFolderOf(const std::string&) { towncat_persist_data(); }
#else
void SyncFolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // The rename is an entry in the folder, so the folder is flushed too. "file" gives ".", "/file"
  // gives "/" and "/a/file" gives "/a".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
#endif

// A link is written through: its target gets the new bytes, the link stays.
std::string FinalTarget(const std::string& path) {
  std::filesystem::path target = path;
  // The count keeps links that point at each other from holding the loop forever.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) break;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    // A relative link counts from the folder it lies in: /a/save pointing to data/save leads to
    // /a/data/save. The target need not exist; the loop ends there and the write creates it.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return stamp;
}

}  // namespace

void WriteFileAtomically(const std::string& requestedPath, std::span<const unsigned char> bytes, LinkAtPath link) {
  const std::string path = link == LinkAtPath::WriteThrough ? FinalTarget(requestedPath) : requestedPath;
  // When lstat fails, as for a file not made yet, the write goes on.
  if (struct stat info{}; ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
    throw FileError("cannot write " + path + ": not a regular file");
  // A name of its own, so that two writers of one file never share a temporary file.
  std::string temp = path + std::string(kTemporaryMark) + std::string(kTemporaryUniqueLength, 'X');
  // mkostemp puts the real name into temp, which the later unlink and rename rely on. Lying beside
  // path keeps the rename within one folder. The file starts with mode 0600, hence the fchmod.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) Fail(path, "open", errno);
  ::fchmod(fd, 0644);
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from what was taken.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Kept before close and unlink, which may set errno themselves.
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      Fail(path, "write", err);
    }
    written += static_cast<std::size_t>(n);
  }
  // Some disk errors show only at the flush; checking it before the rename leaves the old file in
  // place when they do.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    Fail(path, "flush", err);
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Fail(path, "close", err);
  }
  // The swap is one step: whoever opens path gets the old file or the new one, each whole.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Fail(path, "rename", err);
  }
  SyncFolderOf(path);
}

void WriteFileAtomically(const std::string& path, const std::string& text, LinkAtPath link) {
  WriteFileAtomically(path, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), link);
}

int RemoveStaleTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // symlink_status does not follow links, so a link with such a name is left alone.
    const bool regularFile = entry.symlink_status(error).type() == std::filesystem::file_type::regular;
    if (!regularFile || !IsTemporaryName(entry.path().filename().string())) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

std::string KeepAside(const std::string& path, const std::string& why) {
  const std::string base = path + "." + why + "-" + UtcStamp();
  // The stamp counts whole seconds, so a second file set aside within the same second gets "-1",
  // and the last name tried ends in "-99".
  for (int attempt = 0; attempt < kMaxAsideTries; ++attempt) {
    const std::string aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    std::error_code unknown;  // rename says why, if the folder cannot be looked into
    // rename would silently replace a file already there, so a taken name is passed over first.
    if (std::filesystem::exists(aside, unknown)) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0)
      throw FileError("cannot rename " + path + ": " + std::strerror(errno));
    return aside;
  }
  throw FileError("cannot rename " + path + ": every name beside it is taken");
}

}  // namespace engine
