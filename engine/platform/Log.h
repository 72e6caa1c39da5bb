#pragma once
// The engine log: every line goes to stderr and to "towncat.log" in the data folder,
// except diagnostic lines, which are for whoever reads the log file and stay off the console.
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

  // Opens (appending) the log file; until then lines go to stderr only.
  static void OpenFile(const std::string& path);
  static void CloseFile();
  static void SetStderrEnabled(bool enabled);

  // Extra receivers of every line (tests listen here). Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace engine
