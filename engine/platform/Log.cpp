/*
 * Sends each line to stderr, an optional file and any registered sinks, all kept in one shared
 * state. The four level functions funnel into Write, which makes those choices.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  bool toStderr = true;
  int nextSinkId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::Diagnostic(std::string_view line) { Write(LogLevel::Diagnostic, line); }

void Log::Write(LogLevel level, std::string_view line) {
  auto& s = State();
  // A string_view need not end in a null, so its length is passed to the format explicitly.
  const int len = static_cast<int>(line.size());
  // Diagnostic lines skip stderr but still reach the file and the sinks.
  if (s.toStderr && level != LogLevel::Diagnostic) std::fprintf(stderr, "%s%.*s\n", Prefix(level), len, line.data());
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), len, line.data());
    // Flushed per line, so lines already logged survive a crash of the process.
    std::fflush(s.file);
  }
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  // A sink removed by another during this loop still receives the current line.
  for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::OpenFile(const std::string& path) {
  CloseFile();
  State().file = std::fopen(path.c_str(), "a");
  // With no file open, this warning goes to stderr and the sinks.
  if (!State().file) Warning("cannot open log file " + path);
}

void Log::CloseFile() {
  auto& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

int Log::AddSink(Sink sink) {
  auto& s = State();
  s.sinks.emplace_back(s.nextSinkId, std::move(sink));
  // Ids count up from 1 and are not handed out again after removal.
  return s.nextSinkId++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
