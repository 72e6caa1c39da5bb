#pragma once
// Writes one file atomically (SafeFile.h) on a thread of its own, so that the frame that
// asks for a save does not wait for the disk. Only the newest bytes matter: a write
// queued while another is under way replaces any older one still waiting. Errors are
// kept for the owner to report on its own thread. In a browser, which gives a page one
// thread, each write is made at once in the caller.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class BackgroundFileWriter {
 public:
  explicit BackgroundFileWriter(std::string path) : path_(std::move(path)) {}
  ~BackgroundFileWriter();  // finishes what is queued
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  void Write(std::vector<unsigned char> bytes);
  // Returns once nothing is queued or being written.
  void Wait();
  // The errors of the writes finished since the last call.
  std::vector<std::string> TakeErrors();

 private:
  void Run();

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::vector<unsigned char>> queued_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> errors_;
  std::thread thread_;  // started by the first write
};

}  // namespace engine
