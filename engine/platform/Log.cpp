/*
 * Sends each line to stderr, to a size-limited file and to the registered sinks, in that order.
 * The four level methods all pass through Write, which works on one shared LogState. OpenFile sets
 * up the file, and WriteAll calls Rotate before a line that would not fit. A descriptor of -1
 * means there is no file, and writing to it is then skipped. Nothing here takes a lock, so calls
 * must not overlap between threads.
 */
#include "engine/platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogFile {
  int fd = -1;
  std::string path;
  // Kept up to date by hand, so that no line needs an fstat: OpenFile reads it from the system,
  // WriteAll adds to it and Rotate sets it to 0.
  std::size_t size = 0;
  std::size_t maxBytes = Log::kMaxFileBytes;
};

struct LogState {
  LogFile file;
  bool toStderr = true;
  int nextSinkId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

// Built on first use, so a line logged while other statics are still being constructed finds it
// ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}

std::string LocalTimeStamp() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  ::localtime_r(&now.tv_sec, &local);
  char date[32], zone[8];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);
  char stamp[64];
  // The division cuts rather than rounds: 250999999 ns is printed as .250.
  std::snprintf(stamp, sizeof stamp, "%s.%03ld%s ", date, now.tv_nsec / 1000000, zone);
  return stamp;
}

// The file opened for appending, or why not. Non-blocking, so that a FIFO cannot hold
// the open; refused below like anything else that is not a regular file.
int OpenForAppending(const std::string& path, int extraFlags, std::string& why) {
  const int fd = ::open(
      path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | extraFlags, 0644);
  // Saved at once, because the fstat, close and lstat that follow may overwrite errno.
  const int err = errno;
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
  if (fd >= 0) ::close(fd);
  // The path is looked at again only to word the reason. If it now seems to be a regular file
  // although the opened one was refused, err holds no real error and EIO stands in.
  const bool exists = ::lstat(path.c_str(), &info) == 0;
  if (exists && S_ISLNK(info.st_mode))
    why = "a symbolic link, not followed";
  else if (exists && !S_ISREG(info.st_mode))
    why = "not a regular file";
  else
    why = std::strerror(fd >= 0 ? EIO : err);
  return -1;
}

void Close(LogFile& file) {
  if (file.fd >= 0) ::close(file.fd);
  file.fd = -1;
}

// The full file becomes "<file>.1" and a new one begins; where it cannot be moved, it
// begins again empty, so that the log stays within its size either way.
void Rotate(LogFile& file) {
  Close(file);
  const bool moved = ::rename(file.path.c_str(), (file.path + ".1").c_str()) == 0;
  std::string why;
  // After a rename the path is free and O_CREAT makes a new file; otherwise O_TRUNC empties the
  // old one. If this open fails, fd is -1 and later lines skip the file.
  file.fd = OpenForAppending(file.path, moved ? 0 : O_TRUNC, why);
  file.size = 0;
}

void WriteAll(LogFile& file, const std::string& text) {
  // With maxBytes 100 and size 90, a 10-byte line still fits and an 11-byte one begins a new file.
  // An empty file is not rotated, so a line longer than the limit is written whole.
  if (file.size > 0 && file.size + text.size() > file.maxBytes) Rotate(file);
  std::size_t done = 0;
  while (file.fd >= 0 && done < text.size()) {
    const ssize_t n = ::write(file.fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a full disk: the line is lost, the game goes on
    done += static_cast<std::size_t>(n);
  }
  file.size += done;
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::Diagnostic(std::string_view line) { Write(LogLevel::Diagnostic, line); }

void Log::Write(LogLevel level, std::string_view line) {
  auto& s = State();
  // The length goes to fprintf as an int precision, because a string_view need not end in a zero
  // byte.
  const int len = static_cast<int>(line.size());
  if (s.toStderr && level != LogLevel::Diagnostic) std::fprintf(stderr, "%s%.*s\n", Prefix(level), len, line.data());
  if (s.file.fd >= 0) WriteAll(s.file, LocalTimeStamp() + Prefix(level) + std::string(line) + "\n");
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::OpenFile(const std::string& path, std::size_t maxFileBytes) {
  CloseFile();
  LogFile& file = State().file;
  file.path = path;
  file.maxBytes = maxFileBytes;
  std::string why;
  file.fd = OpenForAppending(path, 0, why);
  struct stat info {};
  file.size = file.fd >= 0 && ::fstat(file.fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
  if (file.size >= maxFileBytes) Rotate(file);
  // A reason is set only when the open failed, so fd is -1 here and the warning does not try to
  // reach the file.
  if (!why.empty()) Warning("cannot open log file " + path + ": " + why);
}

void Log::CloseFile() { Close(State().file); }

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

int Log::AddSink(Sink sink) {
  auto& s = State();
  s.sinks.emplace_back(s.nextSinkId, std::move(sink));
  // Ids start at 1 and count up, so a removed sink's id is not handed to a later one.
  return s.nextSinkId++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
