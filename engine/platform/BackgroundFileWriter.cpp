#include "engine/platform/BackgroundFileWriter.h"

#include <utility>

#include "engine/platform/SafeFile.h"

namespace engine {

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

#if defined(__EMSCRIPTEN__)
// A browser page has one thread: the write is made in the frame that asks (into memory;
// the page's storage copies it to disk after the frame).
void BackgroundFileWriter::Write(std::vector<unsigned char> bytes) {
  try {
    WriteFileAtomically(path_, bytes);
  } catch (const FileError& e) {
    errors_.push_back(e.what());
  }
}
#else
void BackgroundFileWriter::Write(std::vector<unsigned char> bytes) {
  {
    std::lock_guard lock(mutex_);
    queued_ = std::move(bytes);
    if (!thread_.joinable()) thread_ = std::thread(&BackgroundFileWriter::Run, this);
  }
  changed_.notify_all();
}
#endif

void BackgroundFileWriter::Wait() {
  std::unique_lock lock(mutex_);
  // Run empties the slot before it writes, so an empty slot alone does not mean the file is done.
  changed_.wait(lock, [this] { return !queued_ && !writing_; });
}

std::vector<std::string> BackgroundFileWriter::TakeErrors() {
  std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return queued_ || stopping_; });
    if (!queued_) return;  // stopping, and everything is written
    std::vector<unsigned char> bytes = std::move(*queued_);
    queued_.reset();
    writing_ = true;
    // Unlocked during the disk work, so Write can queue newer bytes without waiting.
    lock.unlock();
    std::optional<std::string> error;
    try {
      WriteFileAtomically(path_, bytes);
    } catch (const FileError& e) {
      error = e.what();
    }
    lock.lock();
    writing_ = false;
    if (error) errors_.push_back(*error);
    changed_.notify_all();
  }
}

}  // namespace engine
