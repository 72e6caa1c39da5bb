#pragma once
// The engine log: every line goes to stderr and to "towncat.log" in the state folder,
// except diagnostic lines, which are for whoever reads the log file and stay off the console.
// In the file each line begins with the local time it was written, to the millisecond
// ("2024-05-01T14:03:07.250+0200 "). The file is kept small: once the next line would take
// it past its size, it becomes "<file>.1" (replacing the one before) and a new file
// begins, so the log holds the latest lines and never more than two files' worth.
// The file is opened as data files are read: never through a symbolic link, and only
// if it is a regular file, so that a FIFO in its place cannot hang the game.
// Main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Diagnostic };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Diagnostic(std::string_view line);  // log file and sinks only
  static void Write(LogLevel level, std::string_view line);

  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  // Opens (appending) the log file; until then lines go to stderr only. A file that
  // cannot be opened is warned about, and lines go on to stderr.
  static void OpenFile(const std::string& path, std::size_t maxFileBytes = kMaxFileBytes);
  static void CloseFile();
  static void SetStderrEnabled(bool enabled);

  // Extra receivers of every line (tests listen here). Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace engine
